/*
 * Parametrised tests click the version-check button against a simulated sensor that requires a
 * given manager version or answers with a fault. Each test compares the bytes sent, the log lines,
 * the three version labels and the beeps with the row of its table. Each case builds its own
 * harness and sets the sensor's required manager before the adapter is added. It adds the fault
 * rule for command 0x02 only after the connection is made, so the rule cannot touch the connect. A
 * separate test releases the adapter and makes reopening fail, then checks that the button turns
 * off and the labels keep what the connect read.
 */
#include "support/MainWindowHarness.h"
#include "window/form/Colors.h"

#include <gtest/gtest.h>

using namespace kuvot;
using namespace kuvot::test;

namespace {

// One row of the table: the manager version the sensor requires, an optional fault for its answer,
// and the log, label texts and beep the click must produce.
struct VersionCase {
    const char* name;
    std::uint8_t required;
    std::optional<sim::AnswerFault> fault;
    QStringList log;
    QString version, wver, hwid;
    bool beeps;
};

class VersionCheck : public ::testing::TestWithParam<VersionCase> {};

} // namespace

TEST_P(VersionCheck, ReportsWhetherThisManagerFits)
{
    const VersionCase& c = GetParam();
    MainWindowHarness h;
    sim::AdapterOptions options = MainWindowHarness::SensorReady();
    // Set in the options before addAdapter, so the simulated sensor is built with this
    // requirement.
    options.sensor.requiredManager = c.required;
    h.addAdapter(options);
    MainWindow& w = h.openConnected();
    if (c.fault)
        h.sensor().faults().rules.push_back(sim::FaultRule(*c.fault).forCommand(0x02));

    h.ui().bbReadVersion->click();

    // The request is the same three bytes in every row; the rows differ only in the sensor's
    // answer.
    EXPECT_EQ(h.sentBytes(), (std::vector<std::uint8_t>{0x02, 0xFF, 0x01}));
    EXPECT_EQ(h.logLines(), c.log);
    EXPECT_EQ(h.ui().lblVersion->text(), c.version);
    EXPECT_EQ(h.ui().lblWVer->text(), c.wver);
    EXPECT_EQ(h.ui().lblHWID->text(), c.hwid);
    // Of all the rows, only the bad-checksum one expects a beep.
    EXPECT_EQ(h.prompts.beeps.size(), c.beeps ? 1u : 0u);
    EXPECT_TRUE(h.ui().bbReadVersion->isEnabled());
    EXPECT_TRUE(h.ui().bbRead->isEnabled()) << "an unfit version disables nothing";
    // Neither a wrong version nor a faulty answer drops the link.
    EXPECT_NE(w.state().LinkHandle, 0u);
}

// The lambda turns each row's name into the test name. Example: required 25 gives "V2.5x" and the
// compatible line, while 24 and 26 give "V2.4x" and "V2.6x" with the wrong-version line. Short and
// silent answers log the 71-dash separator and keep the ID "300". A bad checksum also sets the ID
// label to "HW?".
INSTANTIATE_TEST_SUITE_P(
    Answers, VersionCheck,
    ::testing::Values(
        VersionCase{"Compatible", 25, {}, {"Gerät V2.3", "Manager-Software V2.50.x ist kompatibel"},
                    "V2.3", "V2.5x", "300", false},
        VersionCase{"Requires24", 24, {}, {"Gerät V2.3", "Falsche Manager-Software Version, benötige V2.4.x !!!"},
                    "V2.3", "V2.4x", "300", false},
        VersionCase{"Requires26", 26, {}, {"Gerät V2.3", "Falsche Manager-Software Version, benötige V2.6.x !!!"},
                    "V2.3", "V2.6x", "300", false},
        VersionCase{"ShortAnswer", 25, sim::AnswerFault::Short,
                    {QString(71, '-'), "Keine oder falsche Antwort vom Gerät !!!"}, "V?.?", "V?.?", "300", false},
        VersionCase{"NoAnswer", 25, sim::AnswerFault::Silent,
                    {QString(71, '-'), "Keine oder falsche Antwort vom Gerät !!!"}, "V?.?", "V?.?", "300", false},
        VersionCase{"BadChecksum", 25, sim::AnswerFault::BadChecksum,
                    {QString(71, '-'), "FEHLER IN DER DATENÜBERTRAGUNG !!!"}, "V?.?", "V?.?", "HW?", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VersionCheck, AdapterThatCannotBeOpenedLeavesTheButtonDisabled)
{
    MainWindowHarness h;
    MainWindow& w = h.openConnected();
    w.cbComChange(); // lets the adapter go
    h.driver.adapter(0).openFails = true;

    h.ui().bbReadVersion->click();

    EXPECT_FALSE(h.ui().bbReadVersion->isEnabled());
    EXPECT_TRUE(h.sentBytes().empty());
    EXPECT_TRUE(h.logLines().isEmpty());
    // The labels still hold what the connect read, because the click stopped before any exchange.
    EXPECT_EQ(h.ui().lblVersion->text(), "V2.3");
    EXPECT_EQ(h.ui().lblWVer->text(), "V2.5x");
    EXPECT_EQ(h.ui().lblHWID->text(), "300");
    // A failed open marks the port box red.
    EXPECT_EQ(Background(*h.ui().cbCom), StatusColor::Red);
    EXPECT_TRUE(h.prompts.beeps.empty());
}
