// SIGINT and SIGTERM sent to a running tool, as a line script's supervisor or
// a person at the terminal sends them. These runs take real time (the
// simulated sensor at its own pace), so that the signal finds them at work;
// each waits on the tool's own output, never on a clock.
#include "RunTool.h"

#include "core/firmware/FirmwareFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

namespace {

using kuvot::test::Bytes;

// Runs the tool until `line` appears on its error output, sends `signal`,
// and gives back the whole run.
ToolRun Interrupted(const QStringList& arguments, const QString& line, int signal)
{
    QProcess process;
    process.setReadChannel(QProcess::StandardError);
    process.start(QStringLiteral(KUVOT_CLI_PATH), arguments);
    process.closeWriteChannel();
    QString err;
    while (!err.contains(line) && process.waitForReadyRead(30000))
        err += QString::fromLocal8Bit(process.readAllStandardError());
    if (err.contains(line))
        ::kill(static_cast<pid_t>(process.processId()), signal);
    process.waitForFinished(60000);
    err += QString::fromLocal8Bit(process.readAllStandardError());
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardOutput()), err};
}

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString LastLine(const QString& text)
{
    return text.trimmed().section(QLatin1Char('\n'), -1);
}

TEST(Interrupt, CalibrationStopsBetweenExchangesAndTheSensorIsLeftRunning)
{
    QTemporaryDir state;
    ASSERT_EQ(RunSimulated({"--simulator-state", state.path(), "--yes", "poke", "11", "0"}).status, 0);
    const QByteArray cells = Contents(QDir(state.path()).filePath("eeprom.bin"));

    const ToolRun run = Interrupted({"--simulator-state", state.path(), "--yes", "calibrate", "delay"},
                                    QString::fromUtf8("Kalibrierung läuft"), SIGTERM);
    EXPECT_EQ(run.status, 143) << run.err.toStdString();
    EXPECT_EQ(LastLine(run.err),
              QString::fromUtf8("Abgebrochen (SIGTERM): der laufende Austausch wurde beendet, der Befehl nicht zu Ende "
                                "geführt; der Sensor ist wieder im Betriebsmodus, der Adapter geschlossen."));
    EXPECT_FALSE(run.err.contains("Keine oder falsche Antwort")) << "the silence was the tool's own";
    EXPECT_TRUE(run.err.contains(QString::fromUtf8("(Zelle 11) ist noch ein Versuchswert"))) << run.err.toStdString();
    QByteArray after = Contents(QDir(state.path()).filePath("eeprom.bin"));
    after[11] = cells[11];
    EXPECT_EQ(after, cells) << "no delay was sent; cell 11 holds at most a trial code";
    EXPECT_EQ(RunSimulated({"--simulator-state", state.path(), "info"}).status, 0);
}

TEST(Interrupt, LoggerEndsAsUsualAndKeepsItsRecordsWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("night.csv");
    const ToolRun run = Interrupted({"--simulator", "log", "--interval", "10", "--rule", "change", "--csv", path},
                                    QString::fromUtf8("Mit Gerät verbunden"), SIGINT);
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(LastLine(run.err).startsWith(QString::fromUtf8("Aufzeichnung beendet (SIGINT): ")))
        << run.err.toStdString();
    const QByteArray file = Contents(path);
    EXPECT_TRUE(file.isEmpty() || file.endsWith("\r\n")) << file.toStdString();
}

// A closed terminal or SSH session is an interruption as well.
TEST(Interrupt, HangUpPutsTheSensorBackToo)
{
    const ToolRun run = Interrupted({"--simulator", "--yes", "calibrate", "delay"},
                                    QString::fromUtf8("Kalibrierung läuft"), SIGHUP);
    EXPECT_EQ(run.status, 129) << run.err.toStdString();
    EXPECT_TRUE(LastLine(run.err).startsWith(QString::fromUtf8("Abgebrochen (SIGHUP): der laufende Austausch wurde "
                                                               "beendet")))
        << run.err.toStdString();
}

// `kuvot dump | head`: standard output's reader is gone before the first
// result. The run ends as after a signal instead of being killed with the
// sensor in setup mode; the logger ends, as it does when interrupted.
TEST(Interrupt, OutputWithoutReaderEndsTheRunWithTheSensorPutBack)
{
    const struct {
        QStringList arguments;
        int status;
        const char* lastLine;
    } cases[] = {
        {{"dump"}, 141, "Abgebrochen (SIGPIPE): der laufende Austausch wurde beendet"},
        {{"log", "--interval", "1", "--rule", "change", "--csv", "%1"}, 0, "Aufzeichnung beendet (SIGPIPE): "},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        QProcess process;
        process.setChildProcessModifier([] {
            int ends[2];
            if (::pipe(ends) == 0) {
                ::close(ends[0]);
                ::dup2(ends[1], STDOUT_FILENO);
            }
        });
        process.start(QStringLiteral(KUVOT_CLI_PATH), QStringList{"--simulator", "--virtual-time"}
                                                          + QStringList(c.arguments).replaceInStrings("%1", dir.filePath("log.csv")));
        process.closeWriteChannel();
        ASSERT_TRUE(process.waitForFinished(60000)) << c.arguments.join(' ').toStdString();
        const QString err = QString::fromLocal8Bit(process.readAllStandardError());
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(process.exitCode(), c.status) << err.toStdString();
        EXPECT_TRUE(LastLine(err).startsWith(QString::fromUtf8(c.lastLine))) << err.toStdString();
    }
}

// An update cut off leaves the sensor in its bootloader, in the state folder
// too: it identifies no more, and only the recovery brings it back.
TEST(Interrupt, UpdateCutOffIsRecoveredWithTheTool)
{
    QTemporaryDir state;
    kuvot::test::FirmwareFiles files;
    const Bytes program = kuvot::test::RandomBytes(11, 20 * 64);
    std::string text;
    for (std::size_t at = 0; at < program.size(); at += 16)
        text += kuvot::test::HexRecord(static_cast<std::uint16_t>(at), Bytes(program.begin() + at, program.begin() + at + 16));
    files.write("KUVOT_2_5.hex", text + kuvot::test::kEndOfFileRecord);
    const QString hex = files.qpath("KUVOT_2_5.hex");

    const ToolRun cut = Interrupted({"-v", "--simulator-state", state.path(), "--yes", "flash", hex}, "Block 3 von", SIGINT);
    EXPECT_EQ(cut.status, 130) << cut.err.toStdString();
    EXPECT_TRUE(LastLine(cut.err).contains("Bootloader")) << cut.err.toStdString();
    EXPECT_TRUE(LastLine(cut.err).contains("flash --recover")) << cut.err.toStdString();
    EXPECT_FALSE(cut.err.contains("Fehler:")) << "the silence after the signal is no fault of the sensor";

    const ToolRun lost = RunSimulated({"--simulator-state", state.path(), "info"});
    EXPECT_EQ(lost.status, 4);
    EXPECT_TRUE(lost.err.contains("NICHT verbunden(1) !")) << lost.err.toStdString();

    const ToolRun recovered = RunSimulated({"--simulator-state", state.path(), "--yes", "flash", "--recover", hex});
    ASSERT_EQ(recovered.status, 0) << recovered.err.toStdString();
    const QByteArray flash = Contents(QDir(state.path()).filePath("flash.bin"));
    EXPECT_EQ(Bytes(flash.begin(), flash.end()), kuvot::test::FlashedImage(0, program));
    EXPECT_EQ(RunSimulated({"--simulator-state", state.path(), "info"}).status, 0);
}

} // namespace
