#include "RunTool.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>

namespace {

// A file that passes the check before the run but is refused at its write
// (here a size limit, as on a disk that fills up meanwhile) is reported with
// the reason, not only as not saved.
TEST(LateWriteFailure, EachSavingSubcommandNamesTheReason)
{
    for (const QStringList& arguments : {QStringList{"save", "@"}, QStringList{"dump", "--out", "@"},
                                         QStringList{"report", "--out", "@"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        QTemporaryDir dir;
        const QString path = dir.filePath("out.file");
        QStringList withPath = arguments;
        withPath.replaceInStrings("@", path);
        QProcess process;
        process.setChildProcessModifier([] {
            const rlimit limit{0, 0};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
        process.start(QStringLiteral(KUVOT_CLI_PATH), QStringList{"--simulator", "--virtual-time"} + withPath);
        process.closeWriteChannel();
        ASSERT_TRUE(process.waitForFinished(60000));
        const QString err = QString::fromLocal8Bit(process.readAllStandardError());
        EXPECT_EQ(process.exitCode(), 6) << err.toStdString();
        EXPECT_TRUE(err.contains(QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: "
                                                "die Datei darf nicht weiter wachsen.")
                                     .arg(path)))
            << err.toStdString();
        EXPECT_FALSE(QFile::exists(path));
    }
}

} // namespace
