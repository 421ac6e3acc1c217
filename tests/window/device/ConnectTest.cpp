/*
 * Tests the connect and disconnect buttons against a simulated adapter and sensor. The connect is
 * checked through the mode-line pin sequence that restarts the sensor into setup mode, the
 * identify, quiet read-all and version frames that follow with their pauses, and the log lines,
 * labels and enabled controls. In administrator mode the connect also does an id-file lookup,
 * which is tested here too. Failures are injected before the click through fault rules keyed on a
 * frame's first byte, and the controls' enabled state is compared before and after to show that a
 * failed connect leaves it alone. Helpers turn the adapter's pin log into timed steps and gather
 * the controls a connect enables or a disconnect disables.
 */
#include "core/identity/IdFile.h"
#include "support/MainWindowHarness.h"
#include "window/form/Colors.h"

#include <QApplication>
#include <QFile>

#include <set>
#include <tuple>
#include <gtest/gtest.h>

using namespace kuvot;
using namespace kuvot::test;
using namespace std::chrono_literals;

namespace {

// The three frames of a successful connect, in the order they go out; their first bytes are the
// commands the fault rules key on.
constexpr std::array<std::uint8_t, 3> kIdentify{0xF0, 0xFF, 0xEF};
constexpr std::array<std::uint8_t, 3> kReadAll{0xED, 0xFF, 0xEC};
constexpr std::array<std::uint8_t, 3> kVersion{0x02, 0xFF, 0x01};

// Every control the connect must enable; bbSend is left out because it depends on whether the
// read-all succeeded.
std::vector<QWidget*> ConnectEnables(Ui::MainWindow& ui)
{
    return {ui.bbSendID, ui.bbRead,  ui.sbAbfrage,  ui.bbUpdate,   ui.bbConnect, ui.bbDisconnect, ui.bbReadVersion,
            ui.bbLevel,  ui.bbLevel0, ui.bbLevel1, ui.bbKalPotis, ui.bInfo,     ui.bMess,        ui.bKal};
}

// Controls a disconnect must disable; bbUpdate, bbConnect and bbDisconnect are absent because they
// stay usable.
std::vector<QWidget*> DisconnectDisables(Ui::MainWindow& ui)
{
    return {ui.bbRead,  ui.sbAbfrage, ui.bbReadVersion, ui.bbSend, ui.bbSendID, ui.bbLevel,
            ui.bbLevel0, ui.bbLevel1, ui.bbKalPotis,   ui.bInfo,  ui.bMess,    ui.bKal};
}

// The enabled state of every device-action control, by name.
std::map<QString, bool> DeviceControls(Ui::MainWindow& ui)
{
    // Keyed by object name, so two snapshots compare equal only if every control kept its enabled
    // state, and a difference names the control.
    std::map<QString, bool> states;
    for (QWidget* w : ConnectEnables(ui))
        states[w->objectName()] = w->isEnabled();
    // bbSend is added because the connect list leaves it out.
    states[ui.bbSend->objectName()] = ui.bbSend->isEnabled();
    return states;
}

// CBUS3 and CBUS2 levels as each mode-line change left them, with the time
// of the change relative to the first.
std::vector<std::pair<long long, int>> ModeLineSteps(sim::SimAdapter& adapter)
{
    std::vector<std::pair<long long, int>> steps;
    const auto& log = adapter.pinLog();
    for (const sim::PinChange& change : log)
        steps.emplace_back(std::chrono::duration_cast<std::chrono::milliseconds>(change.at - log.front().at).count(),
                           change.mask & 0x0C);
    return steps;
}

} // namespace

TEST(Connect, DrivesTheSensorIntoSetupModeAndShowsWhatItIs)
{
    MainWindowHarness h;
    h.addAdapter();
    h.open();
    h.clearLog();
    ASSERT_FALSE(h.ui().bbRead->isEnabled());

    // Whether the window took input during each wait, by the mode-line
    // changes made so far and whether the identify frame has gone out.
    std::set<std::tuple<std::size_t, bool, bool>> waits;
    // Records a tuple at every idle; the set then tells which combinations of pin-change count,
    // identify sent and window enabled ever occurred during the waits.
    h.onIdle([&] {
        waits.emplace(h.driver.adapter(0).pinLog().size(), !h.frameStarts(kIdentify).empty(), h.window().isEnabled());
    });

    h.ui().bbConnect->click();

    // Two changes in means the 500 ms off, four the 250 ms boot, and five the short wait before
    // the identify.
    EXPECT_TRUE(waits.contains({2, false, false})) << "disabled through the 500 ms off";
    EXPECT_TRUE(waits.contains({4, false, false})) << "disabled through the 250 ms boot";
    EXPECT_TRUE(waits.contains({5, false, true})) << "enabled again for the 50 ms before the identify";
    // Together with the checks above, the window must be disabled for the whole of the off and
    // boot waits, not just part of them.
    EXPECT_FALSE(waits.contains({2, false, true}));
    EXPECT_FALSE(waits.contains({4, false, true}));

    // CBUS3 low, CBUS2 low, 500 ms off, CBUS3 high, CBUS2 high, 250 ms, CBUS3 low.
    const auto steps = ModeLineSteps(h.driver.adapter(0));
    ASSERT_EQ(steps.size(), 5u);
    // Only CBUS3 is pinned for the first change; its CBUS2 bit is left as it was.
    EXPECT_EQ(steps[0].second & 0x08, 0);
    // Both lines are low at time zero, so the first two changes happen with no wait between them.
    EXPECT_EQ(steps[1], std::make_pair(0LL, 0x00));
    EXPECT_EQ(steps[2], std::make_pair(500LL, 0x08));
    EXPECT_EQ(steps[3], std::make_pair(500LL, 0x0C));
    // 750 ms is the 500 ms off plus the 250 ms boot, measured from the first change.
    EXPECT_EQ(steps[4], std::make_pair(750LL, 0x04));
    EXPECT_EQ(h.sensor().boots(), 1u) << "the 500 ms off reset the sensor";
    EXPECT_EQ(h.sensor().mode(), sim::SensorMode::Setup);

    // The identify 50 ms after the lines, then the quiet read-all and the
    // version check, each 250 ms after the answer before it.
    const auto identify = h.frameStarts(kIdentify);
    const auto readAll = h.frameStarts(kReadAll);
    const auto version = h.frameStarts(kVersion);
    ASSERT_EQ(identify.size(), 1u);
    ASSERT_EQ(readAll.size(), 1u);
    ASSERT_EQ(version.size(), 1u);
    // Measured from the last pin change, so the 50 ms wait follows CBUS3 going low.
    EXPECT_EQ(identify[0] - h.driver.adapter(0).pinLog().back().at, 50ms);
    // Each gap runs from the end of the answer just before the frame, so the time taken by the
    // answers themselves is not counted.
    EXPECT_EQ(readAll[0] - h.lastAnswerEndBefore(readAll[0]), 250ms);
    EXPECT_EQ(version[0] - h.lastAnswerEndBefore(version[0]), 250ms);

    EXPECT_EQ(h.logLines(), QStringList({"Mit Gerät verbunden. ID: 300", "Gerät V2.3",
                                         "Manager-Software V2.50.x ist kompatibel"}));
    EXPECT_EQ(h.ui().lblVersion->text(), "V2.3");
    EXPECT_EQ(h.ui().lblWVer->text(), "V2.5x");
    EXPECT_EQ(h.ui().lblHWID->text(), "300");
    EXPECT_EQ(h.ui().edID->text(), "300");
    for (QWidget* w : ConnectEnables(h.ui()))
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(h.ui().bbSend->isEnabled()) << "the read-all after the connect succeeded";
    EXPECT_TRUE(h.window().isEnabled());

    // The read-all was quiet: no completion line, no count.
    EXPECT_EQ(h.window().state().ReadCounter, 1);
    EXPECT_FALSE(h.window().state().QuietRead);
    EXPECT_EQ(h.ui().udSteigungMin->position(), 47) << "the editors show the sensor's parameters";
    EXPECT_EQ(Background(*h.ui().gbDongle), StatusColor::Green);
    EXPECT_EQ(Background(*h.ui().cbCom), StatusColor::Green);
}

// One way the identify answer can fail, whether DebugTrace is on, and the exact log expected.
struct IdentityFault {
    const char* name;
    sim::AnswerFault fault;
    bool trace;
    QStringList log;
};

class ConnectFailure : public ::testing::TestWithParam<IdentityFault> {};

TEST_P(ConnectFailure, ReportsAndLeavesTheControlsAlone)
{
    const IdentityFault& c = GetParam();
    MainWindowHarness h;
    h.addAdapter();
    h.open();
    h.window().state().DebugTrace = c.trace;
    h.clearLog();
    const auto before = DeviceControls(h.ui());
    // The rule hits only frames starting with 0xF0, the identify, so the read-all and version
    // frames never come into play.
    h.sensor().faults().rules.push_back(sim::FaultRule(c.fault).forCommand(0xF0));

    h.ui().bbConnect->click();

    // The number in the log line tells a missing or short answer (1) from a bad checksum (2), and
    // the trace adds byte lines only for the checksum failure.
    EXPECT_EQ(h.logLines(), c.log);
    EXPECT_EQ(DeviceControls(h.ui()), before);
    EXPECT_EQ(h.frameStarts(kReadAll).size(), 0u) << "nothing follows a failed connect";
    EXPECT_EQ(h.ui().lblVersion->text(), "V?.?");
    EXPECT_TRUE(h.window().isEnabled());
    EXPECT_TRUE(h.driver.adapter(0).supplyOn());
    EXPECT_FALSE(h.driver.adapter(0).strapHigh());
    EXPECT_TRUE(h.prompts.beeps.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Identity, ConnectFailure,
    ::testing::Values(
        IdentityFault{"Silent", sim::AnswerFault::Silent, false, {"NICHT verbunden(1) !"}},
        IdentityFault{"FourBytes", sim::AnswerFault::Short, false, {"NICHT verbunden(1) !"}},
        IdentityFault{"ShortWithTrace", sim::AnswerFault::Short, true, {"NICHT verbunden(1) !"}},
        IdentityFault{"BadChecksum", sim::AnswerFault::BadChecksum, false, {"NICHT verbunden(2) !"}},
        // The trace shows the bytes that failed the check.
        IdentityFault{"BadChecksumWithTrace",
                      sim::AnswerFault::BadChecksum,
                      true,
                      {"#0 -> 0x17 (23)", "#1 -> 0x01 (1)", "#2 -> 0x2C (44)", "#3 -> 0x19 (25)",
                       "NICHT verbunden(2) !"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The adapter opens during the search but not at the connect, so neither button may touch the
// pins, the line or the log.
TEST(Connect, AdapterThatCannotBeOpenedChangesNothing)
{
    MainWindowHarness h;
    h.addAdapter();
    h.open();
    // Listed by the search, then taken by another program.
    h.driver.adapter(0).openFails = true;
    h.clearLog();
    const auto before = DeviceControls(h.ui());

    h.ui().bbConnect->click();
    EXPECT_EQ(Background(*h.ui().cbCom), StatusColor::Red);
    h.ui().bbDisconnect->click();

    EXPECT_TRUE(h.sentBytes().empty());
    EXPECT_TRUE(h.driver.adapter(0).pinLog().empty());
    EXPECT_TRUE(h.logLines().isEmpty());
    EXPECT_EQ(DeviceControls(h.ui()), before);
    EXPECT_EQ(Background(*h.ui().cbCom), StatusColor::Red);
    EXPECT_EQ(h.window().state().LinkHandle, 0u);
}

// No clearLog here: the connect itself clears the log when tracing, so the trace bytes come first.
TEST(Connect, TraceClearsTheLogAndListsFourIdentityBytes)
{
    MainWindowHarness h;
    h.addAdapter();
    h.open();
    h.window().state().DebugTrace = true;
    h.ui().bbConnect->click();
    const QStringList lines = h.logLines();
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines.mid(0, 5), QStringList({"#0 -> 0x17 (23)", "#1 -> 0x01 (1)", "#2 -> 0x2C (44)",
                                            "#3 -> 0x19 (25)", "Mit Gerät verbunden. ID: 300"}));
    // Four byte lines for the identify answer, each showing index, hex and decimal.
    EXPECT_EQ(lines.filter(QRegularExpression("^#")).size(), 4) << "the checksum byte is not listed";
}

// 0xFFFF read as a signed 16-bit value would be -1; the log, label and edit field must all show
// 65535.
TEST(Connect, HighestHardwareIdIsShownUnsigned)
{
    MainWindowHarness h;
    sim::AdapterOptions options = MainWindowHarness::SensorReady();
    options.sensor.hardwareId = 0xFFFF;
    h.addAdapter(options);
    h.open();
    h.clearLog();
    h.ui().bbConnect->click();
    EXPECT_EQ(h.logLines().value(0), "Mit Gerät verbunden. ID: 65535");
    EXPECT_EQ(h.ui().lblHWID->text(), "65535");
    EXPECT_EQ(h.ui().edID->text(), "65535");
}

// One id-file state: json is written as the file's whole content, caption is lblTypID's expected
// text, and logged says whether the not-found line appears.
struct IdFileCase {
    const char* name;
    const char* json; // null: no file at the path
    QString caption;
    bool logged;
};

class ConnectIdLookup : public ::testing::TestWithParam<IdFileCase> {};

namespace {
// A connect in administrator mode, which looks the sensor up in `idFile`;
// the log holds only what the connect wrote.
void ConnectAsAdministrator(MainWindowHarness& h, const QString& idFile)
{
    // The settings are written before open(), so they are in place when the window is opened.
    h.addAdapter();
    h.settings().setValue("Admin", 1);
    h.settings().setValue("edPfadID", idFile);
    h.open();
    h.clearLog();
    h.ui().bbConnect->click();
}
} // namespace

TEST_P(ConnectIdLookup, AdministratorSeesTheIdFileEntry)
{
    const IdFileCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath("ids.json");
    // A null json leaves no file at the path, the MissingFile case.
    if (c.json) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.json);
    }
    MainWindowHarness h;
    ConnectAsAdministrator(h, path);

    // Found entries show TYP, LEGENDE, TK and DATE joined by commas, and TK is left out when the
    // entry lacks it; otherwise the label shows the not-found text.
    EXPECT_EQ(h.ui().lblTypID->text(), c.caption);
    EXPECT_EQ(h.logLines().contains("Die ID wurde NICHT gefunden!!!"), c.logged);
    EXPECT_EQ(h.logLines().value(0), "Mit Gerät verbunden. ID: 300");
    EXPECT_EQ(h.ui().edID->text(), "300");
    EXPECT_TRUE(h.ui().bbRead->isEnabled()) << "the connect goes on either way";
    EXPECT_EQ(h.frameStarts(kVersion).size(), 1u);
}

TEST(Connect, IdFileRefusedForItsSizeSaysSo)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("ids.json");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"({"IDS":[{"ID":300,"TYP":"T"}]} )");
        // Resizing past kIdFileMaxBytes makes the file too large while its start is still a valid
        // entry for id 300, so the refusal comes from the size alone.
        ASSERT_TRUE(file.resize(qint64{kIdFileMaxBytes} + 1)); // sparse: nothing much is written
    }
    MainWindowHarness h;
    ConnectAsAdministrator(h, path);

    EXPECT_EQ(h.ui().lblTypID->text(), "Die ID wurde NICHT gefunden!!!");
    // The first log line is the connect line; the next two are the not-found line and the size
    // message naming the path.
    EXPECT_EQ(h.logLines().mid(1, 2),
              QStringList({"Die ID wurde NICHT gefunden!!!",
                           "Die Datei \"" + path + "\" kann nicht gelesen werden: sie ist größer als 64 MiB."}));
}

INSTANTIATE_TEST_SUITE_P(
    AdminMode, ConnectIdLookup,
    ::testing::Values(
        IdFileCase{"FoundWithTk",
                   R"({"DATE":"2024-03-01","IDS":[{"ID":300,"TYP":"KUVOT-2","TK":3,"LEGENDE":"Walzwerk"}]})",
                   "KUVOT-2, Walzwerk, TK=3, 2024-03-01", false},
        IdFileCase{"FoundWithoutTk",
                   R"({"DATE":"2024-03-01","IDS":[{"ID":300,"TYP":"KUVOT-2","LEGENDE":"Walzwerk"}]})",
                   "KUVOT-2, Walzwerk, 2024-03-01", false},
        IdFileCase{"IdNotInFile", R"({"DATE":"2024-03-01","IDS":[{"ID":301,"TYP":"KUVOT-2"}]})",
                   "Die ID wurde NICHT gefunden!!!", true},
        IdFileCase{"MissingFile", nullptr, "Die ID wurde NICHT gefunden!!!", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Connect, OutsideAdministratorModeTheIdFileIsNotRead)
{
    MainWindowHarness h;
    h.addAdapter();
    h.settings().setValue("edPfadID", "/nonexistent/ids.json");
    h.open();
    h.ui().bbConnect->click();
    EXPECT_FALSE(h.logLines().contains("Die ID wurde NICHT gefunden!!!"));
    EXPECT_EQ(h.ui().lblTypID->text(), "???");
}

TEST(Connect, StripEdgeControlHidesTheLevelGroups)
{
    MainWindowHarness h;
    h.addAdapter();
    MainWindow& w = h.open();
    Ui::MainWindow& ui = h.ui();
    // Groups whose hidden state follows the cbBKR box.
    const std::vector<QWidget*> groups{ui.gbMinTime, ui.gbLevel, ui.gbLevelDyn, ui.gbRef, ui.cbZyklenDynamic};
    // True, false, true checks both directions and that hiding works again after a show.
    for (const bool bkr : {true, false, true}) {
        ui.cbBKR->setChecked(bkr);
        // Called directly so the box's state is applied without a connect.
        w.ShowIdentity(23, 300, 25);
        for (QWidget* g : groups)
            EXPECT_EQ(g->isHidden(), bkr) << g->objectName().toStdString() << " with strip-edge control " << bkr;
    }

    // A sensor set for strip-edge control: its read-all ticks the box and
    // hides the groups.
    h.sensor().cells()[9] |= 0x20;
    // The read-all of this connect sets the box from the sensor's cell 9, so the box must end
    // checked.
    ui.bbConnect->click();
    EXPECT_TRUE(ui.cbBKR->isChecked());
    for (QWidget* g : groups)
        EXPECT_TRUE(g->isHidden()) << g->objectName().toStdString();
}

TEST(Disconnect, ReturnsTheSensorToItsOperatingModeWithoutAFrame)
{
    MainWindowHarness h;
    MainWindow& w = h.openConnected();
    // Kept to show that the same open adapter is still in use after the disconnect.
    const FtHandle handle = w.state().LinkHandle;
    const std::size_t changesBefore = h.driver.adapter(0).pinLog().size();

    h.ui().bbDisconnect->click();

    EXPECT_TRUE(h.sentBytes().empty());
    // CBUS3 low, CBUS2 low, 500 ms off, CBUS2 high; CBUS3 stays low.
    auto steps = ModeLineSteps(h.driver.adapter(0));
    // Drops the connect's own changes; times stay relative to the connect's first change, so only
    // differences between the kept steps are compared.
    steps.erase(steps.begin(), steps.begin() + static_cast<long>(changesBefore));
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[1].second, 0x00);
    EXPECT_EQ(steps[2].second, 0x04);
    EXPECT_EQ(steps[2].first - steps[1].first, 500);
    // Advances the simulated clock by 250 ms so the restarted sensor can boot before its mode is
    // read.
    h.clock.pause(250);
    EXPECT_EQ(h.sensor().mode(), sim::SensorMode::Operating) << "once it has booted";

    EXPECT_EQ(h.logLines(), QStringList({"Verbindung getrennt, Gerät im Betriebsmodus !"}));
    for (QWidget* c : DisconnectDisables(h.ui()))
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    for (QWidget* c : {static_cast<QWidget*>(h.ui().bbUpdate), static_cast<QWidget*>(h.ui().bbConnect),
                       static_cast<QWidget*>(h.ui().bbDisconnect)})
        EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
    // The dongle box goes back to the palette's window color instead of a status color.
    EXPECT_EQ(Background(*h.ui().gbDongle), QApplication::palette(h.ui().gbDongle).color(QPalette::Window));
    // Version and ids from the connect stay shown after the disconnect.
    EXPECT_EQ(h.ui().lblVersion->text(), "V2.3");
    EXPECT_EQ(h.ui().lblHWID->text(), "300");
    EXPECT_EQ(h.ui().edID->text(), "300");
    EXPECT_EQ(w.state().LinkHandle, handle) << "the adapter stays open";
    EXPECT_TRUE(w.isEnabled());

    // Connecting again runs the whole sequence and finds the sensor again.
    h.clearLog();
    h.ui().bbConnect->click();
    EXPECT_EQ(h.logLines().value(0), "Mit Gerät verbunden. ID: 300");
    EXPECT_TRUE(h.ui().bbRead->isEnabled());
}

TEST(Connect, FailingReadAfterTheIdentityLeavesTheControlsEnabled)
{
    MainWindowHarness h;
    h.addAdapter();
    MainWindow& w = h.open();
    h.clearLog();
    // Makes the read-all frame go unanswered, while the identify and version frames are answered
    // as usual.
    h.sensor().faults().rules.push_back(sim::FaultRule(sim::AnswerFault::Silent).forCommand(0xED).only(3));

    h.ui().bbConnect->click();

    // The read-all failure lines sit between the connect line and the version lines, so the
    // version check still runs after the failure.
    EXPECT_EQ(h.logLines(), QStringList({"Mit Gerät verbunden. ID: 300", QString(71, '-'),
                                         "Keine oder falsche Antwort vom Gerät !!!", "Möglicherweise falsche Version",
                                         "Gerät V2.3", "Manager-Software V2.50.x ist kompatibel"}));
    EXPECT_EQ(h.prompts.beeps.size(), 1u);
    for (QWidget* c : ConnectEnables(h.ui()))
        EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
    EXPECT_FALSE(h.ui().bbSend->isEnabled()) << "nothing has been read to send back";
    EXPECT_EQ(h.ui().lblHWID->text(), "300") << "the version check after it found the sensor again";

    // The connect's quiet read failed; the person's next read is a normal one.
    h.clearLog();
    h.ui().bbRead->click();
    // A normal read logs its completion line and counts, unlike the quiet one.
    EXPECT_EQ(h.logLines(), QStringList({"Gerät wurde ausgelesen!"}));
    EXPECT_EQ(w.state().ReadCounter, 2);
}
