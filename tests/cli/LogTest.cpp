/*
 * Checks the log subcommand against the simulated sensor. A run writes a CSV file with a header
 * line and column names, encoded in Windows-1252 with CR LF line ends, and prints one
 * time-stamped, numbered line per stored record. A file size limit set in the child process shows
 * that the output stops at the last record the file actually took. Wrong option combinations end
 * with status 2 before any connection message. The size-limit test starts its own QProcess instead
 * of RunSimulated, since only that lets it set the limit in the child.
 */
#include "RunTool.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>

namespace {

TEST(Log, EachStoredSampleIsOneRecordInTheFileAndOneLineOnOutput)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("warming.csv");
    // 90 samples at a 2-second interval span 180 virtual seconds, the three minutes over which the
    // simulated sensor warms, so the change rule stores several records.
    const ToolRun run = RunSimulated({"log", "--interval", "2", "--rule", "change", "--csv", path, "--samples", "90"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Splitting on "\n" leaves an empty entry after the last line end, which is why the record
    // count is the line count minus three.
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith("RefMax:")) << lines[0].toStdString();
    // The byte 0xB0 is the degree sign in Windows-1252. Each line keeps its "\r" because the split
    // is on "\n" alone.
    EXPECT_EQ(lines[1], QByteArray("\xB0" "C;Summe;SummeTK;ADCTemp;Q\r")) << "Windows-1252 with CR LF";
    QStringList out = run.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_GE(out.size(), 3) << "the simulated sensor warms over three minutes";
    EXPECT_EQ(out.takeFirst(), QString::fromUtf8("Zeit (°C) / Summe / SummeTK / ADCTemp  /Q  #Datensatz"));
    EXPECT_EQ(lines.size() - 3, out.size()) << "header, column names, and the trailing line end";
    // Records are numbered from 1, so the last printed line ends with "#n", where n is the number
    // of record lines.
    EXPECT_TRUE(out.back().endsWith(QStringLiteral("#%1").arg(out.size())));
    // An ISO 8601 time stamp with its offset, then the window's line.
    const QString stamp = out.front().section(' ', 0, 0);
    EXPECT_TRUE(QDateTime::fromString(stamp, Qt::ISODate).isValid()) << out.front().toStdString();
    // The stamp must carry its offset: either Z, a "+" offset, or a "-" offset, which adds a third
    // hyphen to the two in the date.
    EXPECT_TRUE(stamp.endsWith('Z') || stamp.contains('+') || stamp.count('-') == 3) << stamp.toStdString();
    EXPECT_TRUE(out.front().section(' ', 1).startsWith('(')) << out.front().toStdString();
}

// A record the file could not take is not shown as taken: the run ends with
// the file's line and the output has exactly the records the file has.
TEST(Log, OutputShowsOnlyRecordsTheFileTook)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("full.csv");
    QProcess process;
    // Room for the header and one record, as on a disk that fills up.
    process.setChildProcessModifier([] {
        // The modifier runs in the child before the tool starts, so only the tool's own writes are
        // limited. 120 bytes leave room for the header, the column names and one record.
        const rlimit limit{120, 120};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    process.start(QStringLiteral(KUVOT_CLI_PATH), {"--simulator", "--virtual-time", "log", "--interval", "2", "--rule",
                                                   "change", "--csv", path, "--samples", "90"});
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(60000));
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    EXPECT_EQ(process.exitCode(), 6) << err.toStdString();
    EXPECT_TRUE(err.contains("konnte nicht geschrieben werden")) << err.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Counting line ends gives the records: the file's count minus its two header lines, and the
    // output's count minus its column line.
    const int records = static_cast<int>(file.readAll().count('\n')) - 2; // header and column names
    const int shown = static_cast<int>(QString::fromLocal8Bit(process.readAllStandardOutput()).count('\n')) - 1;
    ASSERT_GE(records, 1) << "the limit leaves room for a record";
    EXPECT_EQ(shown, records);
}

TEST(Log, OptionsAreCheckedBeforeTheSensorIsTouched)
{
    // Each case holds one mistake: an interval of 11, an unknown rule, no --csv, or both --csv and
    // --ascii. None of them may get as far as connecting, which is seen as no "verbunden" in the
    // errors.
    for (const QStringList& arguments :
         {QStringList{"log", "--interval", "11", "--rule", "up", "--csv", "x.csv"},
          QStringList{"log", "--interval", "1", "--rule", "sideways", "--csv", "x.csv"},
          QStringList{"log", "--interval", "1", "--rule", "up"},
          QStringList{"log", "--interval", "1", "--rule", "up", "--csv", "x.csv", "--ascii", "x.txt"}}) {
        const ToolRun run = RunSimulated(arguments);
        EXPECT_EQ(run.status, 2) << arguments.join(' ').toStdString();
        EXPECT_FALSE(run.err.contains("verbunden")) << run.err.toStdString();
    }
}

} // namespace
