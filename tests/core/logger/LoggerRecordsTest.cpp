// The logger's store decision and the bytes of its files.
#include "core/logger/LoggerRecords.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kuvot;

namespace {

TEST(LoggerRecords, StoreDecisionFollowsTheRuleOrAnOutputChange)
{
    // x and q are the new sample; lastX and lastQ are the previous stored values.
    struct Case {
        StoreRule rule;
        std::uint16_t x;
        bool q;
        std::uint16_t lastX;
        bool lastQ;
        bool store;
    };
    // Rising stores when x drops below lastX, for example 1 against 65535. Falling stores when x
    // rises above it. Change stores on any difference. All three also store when q differs from
    // lastQ, whatever x does.
    const Case cases[] = {
        {StoreRule::Rising, 699, false, 700, false, true},  {StoreRule::Rising, 700, false, 700, false, false},
        {StoreRule::Rising, 701, false, 700, false, false}, {StoreRule::Rising, 701, true, 700, false, true},
        {StoreRule::Rising, 1, false, 65535, false, true},  {StoreRule::Falling, 701, false, 700, false, true},
        {StoreRule::Falling, 699, false, 700, false, false}, {StoreRule::Falling, 699, false, 700, true, true},
        {StoreRule::Change, 700, true, 700, true, false},   {StoreRule::Change, 699, true, 700, true, true},
        {StoreRule::Change, 701, false, 700, false, true},  {StoreRule::Change, 700, false, 700, true, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShouldStore(c.rule, {c.x, c.q}, c.lastX, c.lastQ), c.store)
            << int(c.rule) << " x " << c.x << " last " << c.lastX << " q " << c.q << " lastQ " << c.lastQ;
    // Starting Rising at 65535 makes the first sample store unless it is itself 65535.
    EXPECT_EQ(InitialLastAdcTemp(StoreRule::Rising), 65535);
    EXPECT_EQ(InitialLastAdcTemp(StoreRule::Falling), 0);
    EXPECT_EQ(InitialLastAdcTemp(StoreRule::Change), 0);
}

TEST(LoggerRecords, IntervalFromTheTimerEntry)
{
    // Timer entry n gives (n + 1) × 1000 ms: 0 gives 1000 and 9 gives 10000.
    EXPECT_EQ(SamplingIntervalMs(0), 1000);
    EXPECT_EQ(SamplingIntervalMs(1), 2000);
    EXPECT_EQ(SamplingIntervalMs(9), 10000);
    EXPECT_EQ(SamplingIntervalMs(-1), 0) << "a typed text that matches no entry";
}

TEST(LoggerRecords, FileBytesAreWindows1252WithCrLf)
{
    EXPECT_EQ(LoggerHeader(LoggerFormat::Ascii, 2398, 512), "RefMax:2398 ADCTempRef:512\r\n");
    // Only the Csv header adds the column line after the reference line.
    EXPECT_EQ(LoggerHeader(LoggerFormat::Csv, 0, 65535), "RefMax:0 ADCTempRef:65535\r\n\xb0" "C;Summe;SummeTK;ADCTemp;Q\r\n");
    const QStringList values{"-3", "1500", "1490", "855", "1"};
    // The separator also follows the last value.
    EXPECT_EQ(LoggerRecord(LoggerFormat::Csv, values, ";"), "-3;1500;1490;855;1;\r\n");
    EXPECT_EQ(LoggerRecord(LoggerFormat::Csv, values, QStringLiteral("§ ")), "-3\xa7 1500\xa7 1490\xa7 855\xa7 1\xa7 \r\n")
        << "a separator of several characters, written whole and in the file's code page";
    // Ascii puts each value on its own line and closes the record with End.
    EXPECT_EQ(LoggerRecord(LoggerFormat::Ascii, values, ";"), "-3\r\n1500\r\n1490\r\n855\r\n1\r\nEnd\r\n");
}

TEST(LoggerRecords, LogLineHasTheTwoDoubleBlanks)
{
    EXPECT_EQ(LoggerLogLine(20, 1500, 1490, 698, "0", 1), "(20°C) / 1500 / 1490 / 698  /0  #1");
}

TEST(LoggerRecords, AppendExtendsAFileAndFailsWhereNothingCanBeWritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("log.csv");
    ASSERT_TRUE(AppendRecord(path, "a\r\n"));
    ASSERT_TRUE(AppendRecord(path, "b\r\n"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "a\r\nb\r\n");
    // A missing parent folder is not created, so the append fails.
    EXPECT_FALSE(AppendRecord(dir.filePath("gone/log.csv"), "a\r\n"));
    EXPECT_FALSE(AppendRecord(dir.path(), "a\r\n")) << "a folder";
}

} // namespace
