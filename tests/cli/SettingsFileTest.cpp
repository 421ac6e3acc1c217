/*
 * Runs the command-line tool against a simulated sensor whose state lives in a temporary folder,
 * to check how settings files are saved and loaded. Each Station keeps one folder for all its
 * runs, so cells written by one run are seen by the next. The tests save a file, change one key in
 * its bytes, load it back and compare. They check the exit status and error text for refused,
 * silent and unreadable cases. Finally they check that malformed or out-of-range files are turned
 * away and the sensor's cells are left as they were.
 */
#include "RunTool.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Reads the whole file, or gives an empty array if it cannot be opened, so a missing file compares
// equal to an empty one.
QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A copy of a settings file with one value changed.
QByteArray WriteChanged(const QString& from, const QString& to, const char* line, const char* changedLine)
{
    // The source is read completely before the target is opened, so from and to may be the same
    // path even though opening for writing truncates it.
    QByteArray bytes = Contents(from);
    // QByteArray::replace changes every occurrence, not just the first; the returned bytes are
    // what was meant to be written, even if opening the target fails.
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
        // Prepending twice puts the option first: the run sees --simulator-state <dir>/sensor,
        // then the caller's arguments.
        arguments.prepend(dir.filePath("sensor"));
        arguments.prepend(QStringLiteral("--simulator-state"));
        return RunSimulated(arguments);
    }
};

TEST(SettingsFile, LoadThenSaveGivesBackTheSameBytes)
{
    Station s;
    ASSERT_EQ(s.run({"save", s.file("factory.ini")}).status, 0);
    // The saved file uses CRLF line ends, so the replacement below matches key and value without
    // the line end.
    ASSERT_TRUE(Contents(s.file("factory.ini")).contains("ucOffsetMin=20\r\n"));
    const QByteArray changed =
        WriteChanged(s.file("factory.ini"), s.file("changed.ini"), "ucOffsetMin=20", "ucOffsetMin=33");

    const ToolRun load = s.run({"--yes", "load", s.file("changed.ini")});
    ASSERT_EQ(load.status, 0) << load.err.toStdString();
    EXPECT_EQ(load.out, QString::fromUtf8("Die Einstellungen wurden übertragen!\n"));
    ASSERT_EQ(s.run({"save", s.file("again.ini")}).status, 0);
    // A round trip: the file saved after loading must be the edited one byte for byte, line ends
    // included.
    EXPECT_EQ(Contents(s.file("again.ini")), changed);
    // The test expects the edited key to land in cell 12, where 33 shows as 0x21.
    EXPECT_EQ(s.run({"peek", "12"}).out, "Adr:12 -> 0x21 (33)\n");
}

TEST(SettingsFile, LoadReportsWhatWentWrong)
{
    Station s;
    ASSERT_EQ(s.run({"save", s.file("a.ini")}).status, 0);
    // Same path as source and target: the edited bytes overwrite the saved file.
    WriteChanged(s.file("a.ini"), s.file("a.ini"), "ucOffsetMin=20", "ucOffsetMin=33");

    // Statuses checked here: 5 when the sensor refuses the cells, 4 when it stays silent, 6 when
    // the file cannot be read.
    const ToolRun refused = s.run({"--yes", "--simulator-fault", "refusing-cells", "load", s.file("a.ini")});
    EXPECT_EQ(refused.status, 5) << refused.err.toStdString();
    EXPECT_TRUE(refused.err.contains(QString::fromUtf8("Fehler beim Übertragen der Einstellungen!")));

    const ToolRun silent = s.run({"--yes", "--simulator-fault", "silent", "load", s.file("a.ini")});
    EXPECT_EQ(silent.status, 4);

    const ToolRun missing = s.run({"--yes", "load", s.file("missing.ini")});
    EXPECT_EQ(missing.status, 6);
    // A connection message would appear only once the adapter had been used, so its absence shows
    // the file was rejected first.
    EXPECT_FALSE(missing.err.contains("verbunden")) << "nothing is sent for a file that cannot be read";
}

// Nobody looks at a file the tool sends: one that would zero the sensor or
// send a value its editor could not hold is refused before the adapter is
// opened, with the first problem named.
TEST(SettingsFile, LoadRefusesFilesThatWouldSendWhatNobodyMeant)
{
    const std::string good = "[KUVOT]\r\nVersion=250\r\nucZyklen=3\r\nConfig=66\r\nucQTmin=10\r\nucWaitACQtime=9\r\n"
                             "ucOffsetMin=20\r\nucOffsetMax=10\r\nucOffsetDyn=15\r\nucSteigungMin=47\r\n"
                             "ucSteigungMax=47\r\nucSteigungDyn=31\r\nucTempKompFaktor=64\r\n";
    // Replaces the first occurrence of line, so each case differs from an accepted file in exactly
    // one key.
    const auto changed = [&good](const std::string& line, const std::string& by) {
        std::string text = good;
        text.replace(text.find(line), line.size(), by);
        return text;
    };
    const struct {
        const char* what;
        std::string content;
        const char* says;
    } cases[] = {
        {"empty", "", "enthält keinen Abschnitt [KUVOT] mit Einstellungen."},
        {"garbage", "\x01\xff\xfe garbage\n\n", "enthält keinen Abschnitt [KUVOT] mit Einstellungen."},
        {"a HEX file", ":10000000000102030405060708090A0B0C0D0E0F78\r\n:00000001FF\r\n",
         "enthält keinen Abschnitt [KUVOT] mit Einstellungen."},
        {"another section", "[Andere]\r\nucZyklen=3\r\n", "enthält keinen Abschnitt [KUVOT] mit Einstellungen."},
        {"a key missing", changed("ucTempKompFaktor=64\r\n", ""), "fehlt der Schlüssel ucTempKompFaktor."},
        {"beyond a byte", changed("Config=66", "Config=999"), "liegt Config=999 nicht im Bereich 0-255."},
        {"beyond the slider", changed("ucZyklen=3", "ucZyklen=9"), "liegt ucZyklen=9 nicht im Bereich 0-6."},
        {"below the editor", changed("ucSteigungMin=47", "ucSteigungMin=0"),
         "liegt ucSteigungMin=0 nicht im Bereich 1-255."},
        {"delay bits 6-7", changed("ucWaitACQtime=9", "ucWaitACQtime=0xFF"),
         "liegt ucWaitACQtime=0xFF nicht im Bereich 0-63."},
        {"not a number", changed("ucQTmin=10", "ucQTmin=zehn"), "liegt ucQTmin=zehn nicht im Bereich 0-200."},
    };
    Station s;
    // A first peek creates the state folder and its eeprom.bin, giving a cell image to compare
    // against after every refused load.
    ASSERT_EQ(s.run({"peek", "0"}).status, 0);
    const QByteArray cells = Contents(QDir(s.file("sensor")).filePath("eeprom.bin"));
    for (const auto& c : cases) {
        const QString path = s.file("bad.ini");
        QFile file(path);
        // Truncate, so a shorter case does not keep the tail of the previous one.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.content.data(), static_cast<qint64>(c.content.size()));
        file.close();
        const ToolRun load = s.run({"--yes", "load", path});
        EXPECT_EQ(load.status, 6) << c.what;
        EXPECT_TRUE(load.err.contains(QStringLiteral("Datei \"%1\" ").arg(path) + QString::fromUtf8(c.says)))
            << c.what << ": " << load.err.toStdString();
        // Exactly one newline: the message is a single line, with no connection message before it.
        EXPECT_EQ(load.err.count('\n'), 1) << c.what << ": one sentence, nothing connected";
        EXPECT_EQ(Contents(QDir(s.file("sensor")).filePath("eeprom.bin")), cells) << c.what << ": nothing sent";
    }
    // Before it is written, good.ini does not exist, which must also give status 6.
    ASSERT_EQ(s.run({"--yes", "load", s.file("good.ini")}).status, 6) << "missing file";
    QFile file(s.file("good.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(good.data(), static_cast<qint64>(good.size()));
    file.close();
    // The unchanged text is accepted, so every refusal above comes from its one changed line.
    const ToolRun load = s.run({"--yes", "load", s.file("good.ini")});
    EXPECT_EQ(load.status, 0) << load.err.toStdString();
}

} // namespace
