// The programming run for a HEX file, from the simulated sensor's side: what
// it holds afterwards must be the file's application region, byte for byte.
#include "FirmwareFiles.h"
#include "RecordingSink.h"

#include "core/device/ModeLines.h"
#include "core/firmware/BootloaderProgram.h"
#include "core/firmware/FirmwareImage.h"
#include "core/sim/SimFixture.h"
#include "core/sim/SimulatorSetup.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace kuvot;
using namespace kuvot::sim;
using namespace kuvot::sim::testing;
using namespace kuvot::test;

namespace {

// The sensor starts in bootloader mode, as it is after the update-mode command.
struct FileRun : SimBench {
    FileRun() : SimBench(WithSensorIn(SensorMode::Bootloader))
    {
        // The run opens the adapter itself.
        link.CloseAdapter(handle);
        // With the log cleared, the line only records traffic from the programming run.
        adapter.line().clearLog();
    }
    // The programming run gets the port id, not a handle, and writes its messages to `sink`.
    void program(const QString& path) { ProgramHexFile(link, adapter.portId(), path, sink); }
    RecordingSink sink;
};

} // namespace

TEST(ProgramHexFile, SensorHoldsTheApplicationRegionOfToolMadeFiles)
{
    FirmwareFiles files;
    const struct {
        const char* what;
        std::function<QString()> make;
        Bytes flash;
    } cases[] = {
        {"objcopy, the whole flash", [&] { return files.objcopy("KUVOT_full.hex", RandomBytes(31, 0x4000)); },
         FlashedImage(0, RandomBytes(31, 0x4000))},
        {"srec_cat, a short program", [&] { return files.srecCat("kuvot_short.hex", 0, RandomBytes(32, 1000)); },
         FlashedImage(0, RandomBytes(32, 1000))},
        // The upper region and what lies above 0x4000 are read but never sent.
        {"srec_cat, 0x3010 up to 0x40FF",
         [&] { return files.srecCat("kuvot_high.hex", 0x3010, RandomBytes(33, 0x10F0), 32); },
         FlashedImage(0x3010, RandomBytes(33, 0x10F0))},
        // A record that runs into the upper region is dropped whole, so the
        // last block goes out with its bytes erased.
        {"record across 0x3A00",
         [&] {
             // The second record would end at 0x3A0F, past 0x39FF, so only the 16 bytes of 0x5A at
             // 0x39C0 are expected.
             files.write("kuvot_edge.hex", HexRecord(0x39C0, Bytes(16, 0x5A)) + HexRecord(0x39F0, Bytes(32, 0xA5))
                                               + kEndOfFileRecord);
             return files.qpath("kuvot_edge.hex");
         },
         FlashedImage(0x39C0, Bytes(16, 0x5A))},
    };
    for (const auto& c : cases) {
        FileRun run;
        run.program(c.make());

        // The run must log exactly these two lines and no error.
        EXPECT_EQ(run.sink.log, QStringList({"Programmierung erfolgreich!", "Bitte neu verbinden!"})) << c.what;
        EXPECT_EQ(run.sensor().flash(), c.flash) << c.what;
        // After a successful run the sensor is expected to be in operating mode.
        EXPECT_EQ(run.sensor().mode(), SensorMode::Operating) << c.what;
        EXPECT_FALSE(run.adapter.isOpen()) << c.what << ": the run closes its adapter";
    }
}

TEST(ProgramHexFile, FilesThatCannotBeFlashedSendNothing)
{
    FirmwareFiles files;
    std::string damaged = HexRecord(0, RandomBytes(7, 16));
    damaged[12] ^= 1;
    files.write("kuvot_bad.hex", damaged + kEndOfFileRecord);
    // Holds data only at 0x3A00, above the application region.
    files.write("kuvot_upper.hex", HexRecord(0x3A00, {1, 2, 3, 4}) + kEndOfFileRecord);
    const struct {
        QString path;
        QStringList runLog;  // what the programming run logs
        QString checkLine;   // what the check before the update-mode command says
    } cases[] = {
        {files.qpath("kuvot_missing.hex"),
         {"Fehler: kann Datei nicht öffnen", "Die Datei \"" + files.qpath("kuvot_missing.hex")
                                                 + "\" kann nicht gelesen werden: die Datei oder ihr Ordner existiert nicht."},
         "Fehler: kann Datei nicht öffnen\nDie Datei \"" + files.qpath("kuvot_missing.hex")
             + "\" kann nicht gelesen werden: die Datei oder ihr Ordner existiert nicht."},
        {files.qpath("kuvot_bad.hex"),
         {"Fehler: Datei " + files.qpath("kuvot_bad.hex") + " ist kein gueltges Hex-File",
          "Zeile 1: hex2bin error: crc checksum error"},
         "Fehler: Datei " + files.qpath("kuvot_bad.hex")
             + " ist kein gueltges Hex-File\nZeile 1: hex2bin error: crc checksum error"},
        {files.qpath("kuvot_upper.hex"),
         {"Fehler: Die Datei enthält keine Daten für den Programmbereich"},
         "Fehler: Die Datei enthält keine Daten für den Programmbereich"},
    };
    for (const auto& c : cases) {
        // CheckFirmwareFile gives the run's error lines joined by line ends, and an empty string
        // for a file it accepts.
        EXPECT_EQ(CheckFirmwareFile(c.path), c.checkLine) << c.path.toStdString();
        FileRun run;
        run.program(c.path);
        EXPECT_EQ(run.sink.log, c.runLog) << c.path.toStdString();
        // Refused files send no byte to the adapter.
        EXPECT_TRUE(run.adapter.line().adapterBytes().empty()) << c.path.toStdString();
        // The sensor stays in bootloader mode.
        EXPECT_EQ(run.sensor().mode(), SensorMode::Bootloader) << c.path.toStdString();
    }
}

TEST(ProgramHexFile, CheckRefusesARecordThatRunsIntoTheBootloaderArea)
{
    FirmwareFiles files;
    // 0x39F1 + 16 ends at 0x3A00, one byte into the area; the later record at 0x39F8 also reaches
    // into it, but only the first is named.
    files.write("kuvot_across.hex", HexRecord(0x0000, Bytes(16, 1)) + HexRecord(0x39F1, Bytes(16, 2))
                                        + HexRecord(0x39F8, Bytes(16, 3)) + kEndOfFileRecord);
    // An image that carries its bootloader: records wholly above are left out.
    files.write("kuvot_with_loader.hex", HexRecord(0x39F0, Bytes(16, 1)) + HexRecord(0x3A00, Bytes(16, 2))
                                             + kEndOfFileRecord);
    EXPECT_EQ(CheckFirmwareFile(files.qpath("kuvot_across.hex")),
              "Fehler: Der Datensatz bei Adresse 0x39F1 reicht in den Bootloader-Bereich ab 0x3A00");
    // 0x39F0 + 16 ends exactly at 0x39FF, and the record at 0x3A00 lies wholly above, so the file
    // is accepted.
    EXPECT_EQ(CheckFirmwareFile(files.qpath("kuvot_with_loader.hex")), "");
}

TEST(ProgramHexFile, OwnAdapterThatCannotBeOpenedEndsAtTheConnect)
{
    FirmwareFiles files;
    FileRun run;
    // Makes the adapter's open fail.
    run.adapter.openFails = true;
    run.program(files.objcopy("kuvot_v1.hex", RandomBytes(34, 256)));
    // The run still logs its connect attempt, then ends with the connect error.
    EXPECT_EQ(run.sink.log, QStringList({"Verbindungsaufbau", "Antwort",
                                         "Fehler: Ungültige oder keine Antwort beim Verbindungsaufbau"}));
    EXPECT_TRUE(run.adapter.line().adapterBytes().empty());
}

// The check the README offers: the state folder's flash.bin against the
// file's program as objcopy writes it.
TEST(ProgramHexFile, StateFolderFlashComparesWithObjcopyOutput)
{
    FirmwareFiles files;
    // Gaps sit between the records, and the last record lies above 0x3A00, outside the application
    // area.
    files.write("kuvot_gaps.hex", HexRecord(0x0000, RandomBytes(51, 16)) + HexRecord(0x1000, RandomBytes(52, 16))
                                      + HexRecord(0x3A10, RandomBytes(53, 16)) + kEndOfFileRecord);
    const auto folder = files.path("state");
    {
        // The simulator keeps its state in `folder`. This block ends, destroying the driver,
        // before state/flash.bin is compared.
        VirtualClock clock;
        const std::unique_ptr<SimDriver> driver = MakeSimulatorDriver(clock, folder);
        AdapterLink link(*driver, clock);
        const PortId port = driver->adapter(0).portId();
        // Connected, switched into update mode, then the programming run.
        FtHandle handle = link.OpenAdapter(port, kSensorBaud);
        // The same steps as a user's update: mode lines, purge, a 50 ms pause, then the
        // update-mode command with a one-byte answer.
        RunModeLines(link, handle, kSetupModeSequence);
        link.LinkPurge(handle);
        clock.pause(50);
        AnswerBuffer buffer{};
        Exchange(link, handle, MakeCommand(Command::EnterUpdateMode), buffer.data(), 1, 0, false);
        link.CloseAdapter(handle);
        // The adapter is closed and 333 ms pass before the run, which opens the adapter itself.
        clock.pause(333);
        RecordingSink sink;
        ProgramHexFile(link, port, files.qpath("kuvot_gaps.hex"), sink);
        ASSERT_EQ(sink.log, QStringList({"Programmierung erfolgreich!", "Bitte neu verbinden!"}));
    }
    // objcopy fills the gaps with 0xFF and pads to 0x3A00. Padding only lengthens the output, so
    // the record at 0x3A10 makes app.bin longer. cmp therefore compares only the first 14848 bytes
    // (0x3A00), the application area.
    const std::string command = "cd '" + files.path("").string()
        + "' && objcopy -I ihex -O binary --gap-fill 0xFF --pad-to 0x3A00 kuvot_gaps.hex app.bin"
          " && cmp -n 14848 app.bin state/flash.bin";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}
