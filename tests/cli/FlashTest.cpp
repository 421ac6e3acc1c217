/*
 * Tests the flash subcommand against the simulated sensor. One test checks that the program
 * written into the state folder's flash.bin matches the hex file, and that the sensor still
 * answers afterwards. Another checks that the progress bar is drawn on standard error whenever
 * that alone is a terminal. A third checks that files that are broken, wrongly named or missing
 * end with status 6 and an exact error text. Hex files are built in a temporary folder from
 * 16-byte records plus an end-of-file record.
 */
#include "RunTool.h"

#include "core/firmware/FirmwareFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <pty.h>
#include <unistd.h>

namespace {

using kuvot::test::Bytes;

// Returns no bytes when the file cannot be opened, so a missing flash.bin fails the comparison
// instead of the test stopping.
Bytes FileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    return Bytes(bytes.begin(), bytes.end());
}

TEST(Flash, FlashedProgramInTheStateFolderMatchesTheHexFile)
{
    QTemporaryDir state;
    kuvot::test::FirmwareFiles files;
    const Bytes program = kuvot::test::RandomBytes(7, 1000);
    std::string text;
    // Records take 16 bytes each. 1000 bytes make 62 full records and one of 8, which is why the
    // slice end is clamped to the program's size.
    for (std::size_t at = 0; at < program.size(); at += 16)
        text += kuvot::test::HexRecord(static_cast<std::uint16_t>(at),
                                       Bytes(program.begin() + at, program.begin() + std::min(at + 16, program.size())));
    files.write("KUVOT_2_4.hex", text + kuvot::test::kEndOfFileRecord);

    const ToolRun run = RunSimulated({"--simulator-state", state.path(), "--yes", "flash", files.qpath("KUVOT_2_4.hex")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // Without a terminal: a line per tenth at most, the bar's end before the outcome.
    EXPECT_LT(run.err.indexOf("Update 100%"), run.err.indexOf("Programmierung erfolgreich!")) << run.err.toStdString();
    // One line per tenth, from 0% to 100%, allows at most 11 progress lines.
    EXPECT_LE(run.err.count("Update "), 11) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains("Block ")) << "the dialogue is trace, for -v";
    // The state folder's flash.bin must equal the image FlashedImage builds from the program at
    // offset 0.
    EXPECT_EQ(FileBytes(QDir(state.path()).filePath("flash.bin")), kuvot::test::FlashedImage(0, program));

    const ToolRun info = RunSimulated({"--simulator-state", state.path(), "info"});
    EXPECT_EQ(info.status, 0) << "the sensor runs its new program: " << info.err.toStdString();
}

// A station script feeds standard input from elsewhere; the person still
// watches standard error, and the bar is drawn there.
TEST(Flash, BarFollowsStandardErrorAlone)
{
    QTemporaryDir state;
    kuvot::test::FirmwareFiles files;
    files.write("KUVOT_2_4.hex", kuvot::test::HexRecord(0, Bytes(16, 1)) + kuvot::test::kEndOfFileRecord);
    int terminal = -1;
    int errorSide = -1;
    // openpty gives a terminal pair. Only the child's standard error is put on it, while its input
    // and output stay pipes.
    ASSERT_EQ(::openpty(&terminal, &errorSide, nullptr, nullptr, nullptr), 0);
    QProcess process;
    // Runs in the child before the tool starts, so the tool sees a terminal on standard error
    // alone.
    process.setChildProcessModifier([errorSide] { ::dup2(errorSide, STDERR_FILENO); });
    process.start(QStringLiteral(KUVOT_CLI_PATH), {"--simulator", "--virtual-time", "--simulator-state", state.path(),
                                                   "--yes", "flash", files.qpath("KUVOT_2_4.hex")});
    // Standard input ends at once, as when a script feeds nothing.
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0);
    ::close(errorSide);
    QByteArray shown;
    char chunk[4096];
    for (ssize_t got; (got = ::read(terminal, chunk, sizeof chunk)) > 0;)
        shown.append(chunk, got);
    ::close(terminal);
    // A carriage return before "Update [" is how the bar redraws itself on one terminal line.
    EXPECT_TRUE(shown.contains("\rUpdate [")) << shown.toStdString();
}

TEST(Flash, FilesThatCannotBeFlashedSendNothing)
{
    QTemporaryDir state;
    kuvot::test::FirmwareFiles files;
    // The record is too short for its own header.
    files.write("KUVOT_broken.hex", ":10000000FFFF\n");
    std::string third = kuvot::test::HexRecord(32, Bytes(16, 3));
    third[12] ^= 1;
    files.write("KUVOT_third.hex", kuvot::test::HexRecord(0, Bytes(16, 1)) + kuvot::test::HexRecord(16, Bytes(16, 2))
                                       + third + kuvot::test::kEndOfFileRecord);
    // Valid content, but the name lacks "KUVO", so the name rule refuses it before any reading.
    files.write("other.hex", kuvot::test::HexRecord(0, Bytes(16, 1)) + kuvot::test::kEndOfFileRecord);
    // The window's line first, then what it does not say: the rule, the
    // line and the reason, the path.
    const struct {
        const char* name;
        QString says;
    } cases[] = {
        {"KUVOT_broken.hex", "Fehler: Datei " + files.qpath("KUVOT_broken.hex")
                                 + " ist kein gueltges Hex-File\nZeile 1: hex2bin error: record length too short\n"},
        {"KUVOT_third.hex", "Fehler: Datei " + files.qpath("KUVOT_third.hex")
                                + " ist kein gueltges Hex-File\nZeile 3: hex2bin error: crc checksum error\n"},
        {"other.hex", "Fehler: Falsche Datei!!!\nDer Dateiname muss \"KUVO\" enthalten und auf \".hex\" enden.\n"},
        {"KUVOT_missing.hex", "Fehler: kann Datei nicht öffnen\nDie Datei \"" + files.qpath("KUVOT_missing.hex")
                                  + "\" kann nicht gelesen werden: die Datei oder ihr Ordner existiert nicht.\n"},
    };
    // Every case must end with status 6, with standard error equal to the expected text in full.
    for (const auto& c : cases) {
        const ToolRun run = RunSimulated({"--simulator-state", state.path(), "--yes", "flash", files.qpath(c.name)});
        EXPECT_EQ(run.status, 6) << c.name;
        EXPECT_EQ(run.err, c.says) << c.name;
    }
}

} // namespace
