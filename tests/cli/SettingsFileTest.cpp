#include "RunTool.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A copy of a settings file with one value changed.
QByteArray WriteChanged(const QString& from, const QString& to, const char* line, const char* changedLine)
{
    QByteArray bytes = Contents(from);
    bytes.replace(line, changedLine);
    QFile out(to);
    if (out.open(QIODevice::WriteOnly))
        out.write(bytes);
    return bytes;
}

struct Station {
    QTemporaryDir dir;
    QString file(const char* name) const { return dir.filePath(name); }
    ToolRun run(QStringList arguments) const
    {
        arguments.prepend(dir.filePath("sensor"));
        arguments.prepend(QStringLiteral("--simulator-state"));
        return RunSimulated(arguments);
    }
};

TEST(SettingsFile, LoadThenSaveGivesBackTheSameBytes)
{
    Station s;
    ASSERT_EQ(s.run({"save", s.file("factory.ini")}).status, 0);
    ASSERT_TRUE(Contents(s.file("factory.ini")).contains("ucOffsetMin=20\r\n"));
    const QByteArray changed =
        WriteChanged(s.file("factory.ini"), s.file("changed.ini"), "ucOffsetMin=20", "ucOffsetMin=33");

    const ToolRun load = s.run({"--yes", "load", s.file("changed.ini")});
    ASSERT_EQ(load.status, 0) << load.err.toStdString();
    EXPECT_EQ(load.out, QString::fromUtf8("Die Einstellungen wurden übertragen!\n"));
    ASSERT_EQ(s.run({"save", s.file("again.ini")}).status, 0);
    EXPECT_EQ(Contents(s.file("again.ini")), changed);
    EXPECT_EQ(s.run({"peek", "12"}).out, "Adr:12 -> 0x21 (33)\n");
}

TEST(SettingsFile, LoadReportsWhatWentWrong)
{
    Station s;
    ASSERT_EQ(s.run({"save", s.file("a.ini")}).status, 0);
    WriteChanged(s.file("a.ini"), s.file("a.ini"), "ucOffsetMin=20", "ucOffsetMin=33");

    const ToolRun refused = s.run({"--yes", "--simulator-fault", "refusing-cells", "load", s.file("a.ini")});
    EXPECT_EQ(refused.status, 5) << refused.err.toStdString();
    EXPECT_TRUE(refused.err.contains(QString::fromUtf8("Fehler beim Übertragen der Einstellungen!")));

    const ToolRun silent = s.run({"--yes", "--simulator-fault", "silent", "load", s.file("a.ini")});
    EXPECT_EQ(silent.status, 4);

    const ToolRun missing = s.run({"--yes", "load", s.file("missing.ini")});
    EXPECT_EQ(missing.status, 6);
    EXPECT_FALSE(missing.err.contains("verbunden")) << "nothing is sent for a file that cannot be read";
}

} // namespace
