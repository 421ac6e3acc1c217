/*
 * Runs each subcommand of the tool against the simulated sensor. The tests check what it prints on
 * standard output and standard error and what it leaves in the sensor's cells. KeptSensor points
 * every run at one temporary state folder, so a poke, calibration or ID transfer in one run is
 * seen by peek, dump or counters in a later one. Counts turns the counters output into numbers, so
 * the tests can compare how each calibration changes them.
 */
#include "RunTool.h"

#include "core/identity/IdFile.h"
#include "core/link/PortId.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A simulated sensor that keeps its cells between runs, as a station's would.
struct KeptSensor {
    QTemporaryDir dir;
    ToolRun run(QStringList arguments) const
    {
        // The folder itself is the state folder, not a subfolder of it.
        arguments.prepend(dir.path());
        arguments.prepend(QStringLiteral("--simulator-state"));
        return RunSimulated(arguments);
    }
};

TEST(Subcommands, ListNamesTheSimulatedAdapterWithItsChip)
{
    const ToolRun run = RunSimulated({"list"});
    EXPECT_EQ(run.status, 0);
    // One line per adapter: its port id, a tab, then the chip name.
    EXPECT_EQ(run.out, QStringLiteral("%1\tFT232R\n").arg(kuvot::ComputePortId(0x1234, 0x5678)));
}

TEST(Subcommands, StateFolderAloneMeansTheSimulatedSensorAsInTheWindow)
{
    QTemporaryDir dir;
    // RunTool rather than RunSimulated, with no simulator option: a state folder alone must select
    // the simulated sensor, which then keeps its cells in eeprom.bin there.
    const ToolRun run = RunTool({"--virtual-time", "--simulator-state", dir.path(), "info"});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath("eeprom.bin")));
}

TEST(Subcommands, InfoPrintsIdentityAndVersionCheckOnOutputAndProgressOnError)
{
    const ToolRun run = RunSimulated({"info"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QString::fromUtf8("Firmware: V2.3\nBenötigte Manager-Version: V2.5x\nHardware-ID: 300\n"
                                         "Gerät V2.3\nManager-Software V2.50.x ist kompatibel\n"));
    // Identity and version check go to standard output; the connection message goes to standard
    // error.
    EXPECT_EQ(run.err, QString::fromUtf8("Mit Gerät verbunden. ID: 300\n"));
}

TEST(Subcommands, ReadJsonParsesWithEveryFieldByName)
{
    const ToolRun run = RunSimulated({"read", "--json"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    QJsonParseError error;
    const QJsonObject all = QJsonDocument::fromJson(run.out.toUtf8(), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
    const QJsonObject parameters = all["parameters"].toObject();
    EXPECT_EQ(parameters.size(), 19);
    for (const char* field : {"Ref0", "Ref1", "Config", "ucWaitACQtime", "Poti2", "ucTempKompFaktor"})
        EXPECT_TRUE(parameters.contains(field)) << field;
    EXPECT_EQ(all["measurements"].toObject().size(), 24);
    EXPECT_EQ(all["identity"].toObject()["hardwareId"].toInt(), 300);
    // The firmware that info shows as V2.3 is given as 23 in JSON.
    EXPECT_EQ(all["identity"].toObject()["firmware"].toInt(), 23);
    EXPECT_FALSE(run.out.contains(QString::fromUtf8("ausgelesen"))) << "messages stay off the results";
}

TEST(Subcommands, ReadTextGivesOneNameValueLinePerField)
{
    const ToolRun run = RunSimulated({"read"});
    ASSERT_EQ(run.status, 0);
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    // 19 parameters and 24 measurements, one Name=value line each, with no other lines.
    EXPECT_EQ(lines.size(), 19 + 24);
    EXPECT_TRUE(lines.front().startsWith("Ref0=")) << lines.front().toStdString();
    EXPECT_TRUE(lines.contains("ucZyklen=3"));
}

TEST(Subcommands, PokeIsKeptAndSeenByPeekAndDump)
{
    KeptSensor sensor;
    // The value may be given in hex; the output shows it in upper-case hex and in decimal.
    const ToolRun poke = sensor.run({"--yes", "poke", "30", "0x4d"});
    ASSERT_EQ(poke.status, 0) << poke.err.toStdString();
    EXPECT_EQ(poke.out, "Adr:30 -> 0x4D (77)\n");
    EXPECT_EQ(sensor.run({"peek", "30"}).out, "Adr:30 -> 0x4D (77)\n");
    const QStringList dump = sensor.run({"dump"}).out.split('\n', Qt::SkipEmptyParts);
    // One line per cell from 0 to 255, so a line's index is its cell address.
    ASSERT_EQ(dump.size(), 256);
    EXPECT_EQ(dump[30], "Adr:30 -> 0x4D (77)");
    EXPECT_EQ(dump[201], "Adr:201 -> 0x2C (44)") << "the ID's low byte: 300 = 0x012C";
}

// The counters in their order: updates, upper and lower reference, gain.
std::vector<int> Counts(const QString& out)
{
    std::vector<int> counts;
    for (const QString& line : out.split('\n', Qt::SkipEmptyParts))
        counts.push_back(line.section(": ", 1).toInt());
    return counts;
}

TEST(Subcommands, CalibrationsAreCountedAcrossRuns)
{
    KeptSensor sensor;
    const ToolRun before = sensor.run({"counters"});
    ASSERT_EQ(before.status, 0);
    EXPECT_TRUE(before.out.startsWith("Update: ")) << before.out.toStdString();
    const ToolRun calibrate = sensor.run({"--yes", "calibrate", "ref"});
    ASSERT_EQ(calibrate.status, 0) << calibrate.err.toStdString();
    EXPECT_EQ(calibrate.out.count("Abgleich OK -> "), 2);
    EXPECT_TRUE(calibrate.err.contains(QString::fromUtf8("-> Abgleich für unteren Referenzwert wird ausgeführt !")));
    ASSERT_EQ(sensor.run({"--yes", "calibrate", "ref-max"}).status, 0);

    const ToolRun after = sensor.run({"counters"});
    ASSERT_EQ(after.status, 0);
    const std::vector<int> was = Counts(before.out);
    ASSERT_EQ(was.size(), 4u);
    // calibrate ref runs both references, adding one to the upper and lower counters; ref-max adds
    // one more to the upper. Updates and gain stay unchanged.
    EXPECT_EQ(Counts(after.out), (std::vector<int>{was[0], was[1] + 2, was[2] + 1, was[3]}));
}

TEST(Subcommands, GainAndDelayCalibrationsAsTheWindowRunsThem)
{
    KeptSensor sensor;
    const std::vector<int> was = Counts(sensor.run({"counters"}).out);
    const ToolRun gain = sensor.run({"--yes", "calibrate", "gain"});
    ASSERT_EQ(gain.status, 0) << gain.err.toStdString();
    EXPECT_EQ(gain.out.count("Abgleich OK -> "), 2) << "both references follow the adjustment";
    EXPECT_TRUE(gain.out.contains("\nPoti2=")) << gain.out.toStdString();
    // Gain calibration adds one to the gain counter and, since both references follow, one each to
    // upper and lower.
    EXPECT_EQ(Counts(sensor.run({"counters"}).out), (std::vector<int>{was[0], was[1] + 1, was[2] + 1, was[3] + 1}));

    // Cell 11 is cleared first, so its value after calibration comes wholly from the delay choice.
    ASSERT_EQ(sensor.run({"--yes", "poke", "11", "0"}).status, 0);
    // The codes are packed two bits per channel with CH0 lowest, as the peek below expects: 1 +
    // 2*4 + 0*16 = 9.
    const ToolRun delay = sensor.run({"--yes", "calibrate", "delay"});
    ASSERT_EQ(delay.status, 0) << delay.err.toStdString();
    EXPECT_TRUE(delay.out.startsWith("CH0:\n")) << delay.out.toStdString();
    // 6,5us, 7,5us and 5,5us for CH0-CH2 on the simulated sensor: codes 1, 2, 0.
    EXPECT_EQ(sensor.run({"peek", "11"}).out, "Adr:11 -> 0x09 (9)\n");
}

TEST(Subcommands, SetIdTakesIdAndTkFromTheFileAndVerifiesThem)
{
    KeptSensor sensor;
    const QString ids = QDir::cleanPath(QStringLiteral(KUVOT_TEST_DATA "/../../core/identity/data/ids.json"));
    const ToolRun run = sensor.run({"--yes", "set-id", "301", "--id-file", ids});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QString::fromUtf8("Die ID wurde richtig übertragen.")));
    // 301 is 0x012D, so cell 201 takes its low byte 0x2D.
    EXPECT_EQ(sensor.run({"peek", "201"}).out, "Adr:201 -> 0x2D (45)\n");

    const ToolRun withTk = sensor.run({"--yes", "set-id", "300", "--id-file", ids});
    ASSERT_EQ(withTk.status, 0);
    EXPECT_TRUE(withTk.out.contains(QString::fromUtf8("Temperatur TK wurde richtig übertragen.")));
    // ID 300 also carries a TK in the file; cell 23 is expected to hold 12 after the transfer.
    EXPECT_EQ(sensor.run({"peek", "23"}).out, "Adr:23 -> 0x0C (12)\n");

    // What failed is not a result: a script reading standard output never takes it for one.
    const ToolRun notHeld = sensor.run({"--yes", "--simulator-fault", "refusing-cells", "set-id", "301", "--id-file", ids});
    EXPECT_EQ(notHeld.status, 5);
    EXPECT_TRUE(notHeld.err.contains(QString::fromUtf8("Die ID wurde nicht oder falsch übertragen!!!"))) << notHeld.err.toStdString();
    // The failure is reported only on standard error; standard output carries no transfer message.
    EXPECT_FALSE(notHeld.out.contains(QString::fromUtf8("übertragen"))) << notHeld.out.toStdString();

    const ToolRun unknown = sensor.run({"--yes", "set-id", "999", "--id-file", ids});
    EXPECT_EQ(unknown.status, 6);
    EXPECT_EQ(unknown.err, "Die ID wurde NICHT gefunden!!!\n");
    // Cell 201 still holds the low byte of 300, written by the previous transfer.
    EXPECT_EQ(sensor.run({"peek", "201"}).out, "Adr:201 -> 0x2C (44)\n") << "nothing sent for an unknown ID";

    QTemporaryDir dir;
    const QString large = dir.filePath("ids.json");
    ASSERT_TRUE(QFile::copy(ids, large));
    // One byte over the limit is enough for the file to be refused before it is read.
    ASSERT_TRUE(QFile::resize(large, qint64{kuvot::kIdFileMaxBytes} + 1)); // sparse: nothing much is written
    const ToolRun refused = sensor.run({"--yes", "set-id", "301", "--id-file", large});
    EXPECT_EQ(refused.status, 6);
    // The lookup's error gets a second line naming the file and why it cannot be read.
    EXPECT_EQ(refused.err, QString::fromUtf8("Die ID wurde NICHT gefunden!!!\nDie Datei \"%1\" kann nicht gelesen "
                                             "werden: sie ist größer als 64 MiB.\n").arg(large));
}

TEST(Subcommands, HelpFollowsTheConventions)
{
    const ToolRun all = RunTool({"--help"});
    EXPECT_EQ(all.status, 0);
    EXPECT_TRUE(all.out.startsWith("Aufruf: kuvot [OPTIONS] BEFEHL [ARGUMENTE]"));
    for (const char* name : {"list", "info", "read", "counters", "calibrate", "dump", "peek", "poke", "set-id"})
        EXPECT_TRUE(all.out.contains(QStringLiteral("\n  %1 ").arg(name))) << name;
    // The overall help also lists exit statuses, 7 among them.
    EXPECT_TRUE(all.out.contains(QString::fromUtf8("  7  abgelehnt")));

    const ToolRun one = RunTool({"poke", "--help"});
    EXPECT_EQ(one.status, 0);
    // Help for one command prints only that command's usage and exits with status 0.
    EXPECT_TRUE(one.out.startsWith("Aufruf: kuvot [OPTIONS] poke CELL VALUE\n"));
    EXPECT_TRUE(one.err.isEmpty());
}

} // namespace
