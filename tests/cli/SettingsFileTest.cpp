#include "RunTool.h"
#include "support/MainWindowHarness.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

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

// Values no editor can hold: the window clamps them when it shows the file,
// and the tool must send what the window would.
TEST(SettingsFile, LoadSendsWhatTheWindowSendsForTheSameFile)
{
    Station s;
    const QString path = s.file("odd.ini");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[KUVOT]\r\nVersion=250\r\nucZyklen=9\r\nConfig=0xFF\r\nucQTmin=250\r\nucWaitACQtime=0xFF\r\n"
                   "ucOffsetMin=20\r\nucOffsetMax=10\r\nucOffsetDyn=15\r\nucSteigungMin=0\r\n"
                   "ucSteigungMax=0\r\nucSteigungDyn=0\r\nucTempKompFaktor=64\r\n");
    }
    const ToolRun load = s.run({"--yes", "load", path});
    ASSERT_EQ(load.status, 0) << load.err.toStdString();
    const QByteArray toolCells = Contents(QDir(s.file("sensor")).filePath("eeprom.bin"));
    ASSERT_GE(toolCells.size(), 24);

    kuvot::test::MainWindowHarness h;
    h.openConnected();
    h.prompts.nextFileName(path);
    QTest::mouseClick(h.ui().bbLoad, Qt::LeftButton);
    h.prompts.answerNext(true);
    QTest::mouseClick(h.ui().bbSend, Qt::LeftButton);

    for (int cell : {8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 23})
        EXPECT_EQ(static_cast<std::uint8_t>(toolCells[cell]), h.sensor().cells()[cell]) << "cell " << cell;
    EXPECT_EQ(static_cast<std::uint8_t>(toolCells[8]), 6) << "cycles as the slider holds them";
    EXPECT_EQ(static_cast<std::uint8_t>(toolCells[10]), 200) << "minimum time as its editor holds it";
    EXPECT_EQ(static_cast<std::uint8_t>(toolCells[15]), 1) << "slope as its editor holds it";
}

} // namespace
