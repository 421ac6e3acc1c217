/*
 * Runs the tool against its simulated sensor with --json and checks the documents it prints. Each
 * subcommand's document must parse, carry schema 2, its command name and the adapter's port.
 * Decoded fields must agree with the core decoding functions applied to the raw values in the same
 * document. Cell, peek and counter values must match what a poke wrote and what the text output
 * prints. Parsed turns a run's standard output into an object, so every test reads fields straight
 * from it. The cell test shares one simulator state folder across its runs, so the poke has to run
 * before the peek and the dump.
 */
#include "RunTool.h"

#include "core/calibration/EditorTexts.h"
#include "core/device/DeviceImage.h"
#include "core/device/IdentityTexts.h"
#include "core/device/MeasurementBlock.h"
#include "core/link/PortId.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Uses EXPECT rather than ASSERT so that a helper returning a value can still fail the test. On a
// parse error the object is empty, so every later field read yields 0 or an empty string and the
// checks after it fail with the output shown here.
QJsonObject Parsed(const ToolRun& run)
{
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(run.out.toUtf8(), &error).object();
    EXPECT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
    return object;
}

// The expected port is derived by the core's ComputePortId from these two values rather than
// written as a literal. Every document except list, and the first adapter that list names, must
// carry it.
const qint64 kPort = kuvot::ComputePortId(0x1234, 0x5678);

// Every subcommand's document parses, names its schema, command and port,
// and keeps messages off standard output.
TEST(JsonOutput, EachSubcommandGivesOneDocumentWithSchemaAndPort)
{
    // list takes part in the schema and command checks but is skipped for the top-level port,
    // since it reports a port per adapter, checked after the loop.
    for (const char* command : {"info", "read", "counters", "dump", "list"}) {
        const ToolRun run = RunSimulated({command, "--json"});
        ASSERT_EQ(run.status, 0) << command << ": " << run.err.toStdString();
        const QJsonObject document = Parsed(run);
        EXPECT_EQ(document["schema"].toInt(), 2) << command;
        EXPECT_EQ(document["command"].toString(), command);
        if (QLatin1String(command) != QLatin1String("list")) {
            EXPECT_EQ(document["port"].toInteger(), kPort) << command;
        }
    }
    // A second list run is needed to look inside the adapters array. Only the first adapter is
    // checked.
    const QJsonObject list = Parsed(RunSimulated({"list", "--json"}));
    EXPECT_EQ(list["adapters"].toArray().at(0).toObject()["port"].toInteger(), kPort);
    EXPECT_EQ(list["adapters"].toArray().at(0).toObject()["chip"].toString(), "FT232R");
}

// The decoded fields are what the window's own decoding makes of the raw
// values in the same document.
TEST(JsonOutput, DecodedValuesAreTheWindowsDecodingOfTheRawOnes)
{
    // The decoded section is compared with core functions fed from the raw measurements and
    // parameters of this same document. A difference between the tool's decoding and the window's
    // therefore shows up whatever values the simulator produces.
    const QJsonObject read = Parsed(RunSimulated({"read", "--json"}));
    const QJsonObject raw = read["measurements"].toObject();
    const QJsonObject parameters = read["parameters"].toObject();
    const QJsonObject decoded = read["decoded"].toObject();

    const int adcTemp = raw["ADCTemp"].toInt();
    // A missing ADCTemp field reads as 0, so a real reading is required before its decoding is
    // compared.
    ASSERT_NE(adcTemp, 0);
    EXPECT_EQ(decoded["temperature"].toObject()["value"].toInt(), kuvot::TemperatureC(static_cast<std::uint16_t>(adcTemp)));
    EXPECT_EQ(decoded["temperature"].toObject()["unit"].toString(), QString::fromUtf8("°C"));
    EXPECT_DOUBLE_EQ(decoded["outputVoltage"].toObject()["value"].toDouble(),
                     double(kuvot::OutputVoltage(static_cast<std::uint16_t>(raw["DACLin"].toInt()))));
    EXPECT_EQ(decoded["outputVoltage"].toObject()["unit"].toString(), "V");
    const QJsonArray delays = decoded["delays"].toObject()["value"].toArray();
    ASSERT_EQ(delays.size(), 3);
    // Each of the three delays is one field of the packed ucWaitACQtime parameter, picked out by
    // WaitAcqField with the channel index. The JSON number is turned into the label's form, e.g.
    // 6.5 becomes "6.5", then "6,5", then "6,5us".
    for (int channel = 0; channel < 3; ++channel) {
        const int code = kuvot::WaitAcqField(static_cast<std::uint8_t>(parameters["ucWaitACQtime"].toInt()), channel);
        // The window's label says "6,5us".
        EXPECT_EQ(QString::number(delays[channel].toDouble()).replace('.', ',') + "us", kuvot::DelayText(code));
    }
    EXPECT_EQ(decoded["delays"].toObject()["unit"].toString(), QString::fromUtf8("µs"));
    // The minimum on-time is the raw ucQTmin times 5, e.g. a parameter of 4 must decode to 20.
    EXPECT_EQ(decoded["minimumOnTime"].toObject()["value"].toInt(), parameters["ucQTmin"].toInt() * 5);

    // Both read and info carry an identity object, and each must give the version texts the window
    // shows, minus their leading V.
    for (const QJsonObject& identity : {read["identity"].toObject(), Parsed(RunSimulated({"info", "--json"}))["identity"].toObject()}) {
        EXPECT_EQ("V" + identity["firmwareVersion"].toString(),
                  kuvot::FirmwareVersionText(static_cast<std::uint8_t>(identity["firmware"].toInt())));
        EXPECT_EQ("V" + identity["requiredManagerVersion"].toString(),
                  kuvot::RequiredVersionText(static_cast<std::uint8_t>(identity["requiredManager"].toInt())));
        EXPECT_EQ(identity["hardwareId"].toInt(), 300);
    }
}

TEST(JsonOutput, CellsAndCountersAsTheTextLinesGiveThem)
{
    // A private state folder keeps the simulated sensor's cells between the separate processes, so
    // the value poked here is what the later peek and dump see.
    QTemporaryDir dir;
    const QStringList state{"--simulator-state", dir.path()};
    // The write is confirmed with --yes, as the runs have no terminal.
    ASSERT_EQ(RunSimulated(state + QStringList{"--yes", "poke", "30", "77"}).status, 0);
    const QJsonObject peek = Parsed(RunSimulated(state + QStringList{"peek", "30", "--json"}));
    EXPECT_EQ(peek["cell"].toInt(), 30);
    EXPECT_EQ(peek["value"].toInt(), 77);
    const QJsonArray cells = Parsed(RunSimulated(state + QStringList{"dump", "--json"}))["cells"].toArray();
    ASSERT_EQ(cells.size(), 256);
    EXPECT_EQ(cells[30].toInt(), 77);
    // Cell 201 was not poked, so it still holds the simulator's initial value.
    EXPECT_EQ(cells[201].toInt(), 0x2C);
    const QJsonObject counters = Parsed(RunSimulated(state + QStringList{"counters", "--json"}))["counters"].toObject();
    // The counters are compared with the German text output of the same state. Each JSON key is
    // matched to its line label: updates to Update, upperReference to Abgleich RefMax,
    // lowerReference to Abgleich RefMin, gain to Abgleich Poti.
    const QString text = RunSimulated(state + QStringList{"counters"}).out;
    EXPECT_TRUE(text.contains(QStringLiteral("Update: %1\n").arg(counters["updates"].toInt())));
    EXPECT_TRUE(text.contains(QStringLiteral("Abgleich RefMax: %1\n").arg(counters["upperReference"].toInt())));
    EXPECT_TRUE(text.contains(QStringLiteral("Abgleich RefMin: %1\n").arg(counters["lowerReference"].toInt())));
    EXPECT_TRUE(text.contains(QStringLiteral("Abgleich Poti: %1\n").arg(counters["gain"].toInt())));
}

} // namespace
