/*
 * Drives the polling button sbAbfrage on a connected window and checks how Timer1 turns it into
 * repeated quiet reads. The Polling fixture connects, checks the 400 ms interval and parks Timer1,
 * so each tickTimer1 call fires one tick in virtual time and reports whether the timer was armed.
 * Pressing the button disables the controls PollingControls lists and arms the timer. Each tick
 * runs a read that re-arms it, and a release or a failed read stops it. A release brings the
 * controls back, but bbSend only when ReadDone is set.
 */
#include "support/MainWindowHarness.h"

#include <gtest/gtest.h>

using namespace kuvot;
using namespace kuvot::test;

namespace {

// Start of the frame each read sends. frameStarts finds where it occurs on the wire, so its count
// is the number of read attempts.
constexpr std::array<std::uint8_t, 3> kReadAll{0xED, 0xFF, 0xEC};

// The controls that polling disables while the button is down and enables again on release.
// bbSendID and udPoti0 are not among them and keep their state.
std::vector<QWidget*> PollingControls(Ui::MainWindow& ui)
{
    return {ui.bbRead,   ui.bbSend,    ui.bbLevel,   ui.bbLevel0, ui.bbLevel1,    ui.bbKalPotis, ui.bbLoad,
            ui.bbSave,   ui.bbUpdate,  ui.bbConnect, ui.bbDisconnect, ui.gbVersion, ui.gbSetup,   ui.gbRef,
            ui.gbDongle, ui.bInfo,     ui.bMess,     ui.bKal,     ui.gbMinTime};
}

// Checks each polling control against one expected state, naming the widget and the phase in the
// failure message.
void ExpectPollingControls(Ui::MainWindow& ui, bool enabled, const char* when)
{
    for (QWidget* c : PollingControls(ui))
        EXPECT_EQ(c->isEnabled(), enabled) << c->objectName().toStdString() << " " << when;
}

// A connected window whose Timer1 runs in virtual time.
struct Polling : ::testing::Test {
    void SetUp() override
    {
        h.openConnected();
        // The gap checks below rely on this 400 ms interval. Parking then hands Timer1 to virtual
        // time, so the test fires each tick itself.
        ASSERT_EQ(h.window().timer1().interval(), 400);
        h.parkTimer1();
    }
    QToolButton& button() { return *h.ui().sbAbfrage; }

    MainWindowHarness h;
};

} // namespace

TEST_F(Polling, ReadsOneAfterAnotherWhileTheButtonIsDown)
{
    Ui::MainWindow& ui = h.ui();
    // Enabled by hand so the test can show that polling leaves it alone.
    ui.bbSendID->setEnabled(true);
    const QString comment = ui.edComment->text();
    ASSERT_TRUE(ui.bbSend->isEnabled());

    button().click();

    EXPECT_TRUE(button().isChecked());
    EXPECT_TRUE(h.window().timer1().isActive());
    // The press only arms the timer; no byte goes out until the first tick.
    EXPECT_TRUE(h.sentBytes().empty()) << "the first read comes one interval later";
    ExpectPollingControls(ui, false, "while polling");
    EXPECT_TRUE(ui.bbSendID->isEnabled()) << "not polling's to disable";
    EXPECT_TRUE(ui.udPoti0->isEnabled());

    for (int k = 1; k <= 3; ++k) {
        // A new P0 each round (100, 200, 300) proves that each tick shows a fresh read in
        // lblInfo1.
        h.sensor().measurement().overrides[24] = static_cast<std::uint16_t>(100 * k);
        ASSERT_TRUE(h.tickTimer1()) << "re-armed by the read before";
        const QString live = h.window().findChild<QLabel*>("lblInfo1")->text();
        EXPECT_TRUE(live.startsWith(QString("P0 :%1(").arg(100 * k))) << live.toStdString();
        EXPECT_FALSE(ui.bbRead->isEnabled());
        EXPECT_FALSE(ui.bbSend->isEnabled());
    }
    // Each read starts one interval after the one before has ended.
    const auto starts = h.frameStarts(kReadAll);
    ASSERT_EQ(starts.size(), 3u);
    for (std::size_t k = 1; k < starts.size(); ++k) {
        // The gap runs from the end of the previous answer to the next read's start. The timer is
        // armed only once a read ends, so the gap is 400 ms plus at most 10 ms of slack.
        const auto gap = starts[k] - h.lastAnswerEndBefore(starts[k]);
        EXPECT_GE(gap, std::chrono::milliseconds(400));
        EXPECT_LT(gap, std::chrono::milliseconds(410));
    }
    EXPECT_TRUE(h.logLines().isEmpty()) << "polling reads report nothing";
    EXPECT_EQ(ui.edComment->text(), comment);
    // Still the 1 from the connect's read: polling reads are quiet and are not counted.
    EXPECT_EQ(h.window().state().ReadCounter, 1);

    button().click();

    EXPECT_FALSE(h.window().timer1().isActive());
    ExpectPollingControls(ui, true, "after release");
    // False here means the timer is no longer armed, so no further read runs.
    EXPECT_FALSE(h.tickTimer1());
}

TEST_F(Polling, LosingTheSensorEndsPollingAndKeepsTheControlsDisabled)
{
    Ui::MainWindow& ui = h.ui();
    button().click();
    ASSERT_TRUE(h.tickTimer1());
    // The second tick's read now gets no answer.
    h.driver.adapter(0).setSensorAttached(false);

    ASSERT_TRUE(h.tickTimer1());

    // One good read from the first tick, then three attempts by the failing one.
    EXPECT_EQ(h.frameStarts(kReadAll).size(), 1u + 3);
    EXPECT_EQ(h.logLines(), QStringList({QString(71, '-'), "Keine oder falsche Antwort vom Gerät !!!",
                                         "Möglicherweise falsche Version"}));
    EXPECT_EQ(h.prompts.beeps.size(), 1u);
    EXPECT_FALSE(button().isChecked()) << "the button comes up by itself";
    EXPECT_FALSE(h.window().timer1().isActive());
    // Unlike a release, a failure leaves the controls disabled.
    ExpectPollingControls(ui, false, "after the failure");
    EXPECT_FALSE(h.tickTimer1());

    // Pressing again tries the next read.
    button().click();
    ASSERT_TRUE(h.tickTimer1());
    // Three more attempts fail, and the button comes up again by itself.
    EXPECT_EQ(h.frameStarts(kReadAll).size(), 1u + 3 + 3);
    EXPECT_FALSE(button().isChecked());

    // Pressed and released without a good read: everything back but bbSend.
    button().click();
    button().click();
    // ReadDone is still false after the failures, so bbSend alone stays disabled.
    for (QWidget* c : PollingControls(ui))
        EXPECT_EQ(c->isEnabled(), c != ui.bbSend) << c->objectName().toStdString();
}

TEST_F(Polling, ReleaseBringsBackSendOnlyAfterAGoodRead)
{
    Ui::MainWindow& ui = h.ui();
    // ReadDone is set by hand while the button is down, so the release alone decides bbSend.
    for (const bool readDone : {true, false}) {
        button().click();
        ASSERT_TRUE(button().isChecked());
        h.window().state().ReadDone = readDone;
        button().click();
        EXPECT_EQ(ui.bbSend->isEnabled(), readDone);
        EXPECT_TRUE(ui.bbRead->isEnabled());
        EXPECT_TRUE(ui.bbConnect->isEnabled());
    }
}
