#include "support/EventProbes.h"
#include "support/MainWindowHarness.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace kuvot;
using namespace kuvot::test;
using namespace std::chrono_literals;

namespace {

constexpr std::array<std::uint8_t, 3> kReadAll{0xED, 0xFF, 0xEC};

} // namespace

TEST(HeldEvents, TickDuringAReadIsDeliveredAfterIt)
{
    MainWindowHarness h;
    MainWindow& w = h.openConnected();
    h.parkTimer1();
    w.timer1().start(); // running, so that its tick counts
    PaintCounter counter;
    h.ui().lblInfo1->installEventFilter(&counter);
    bool ticked = false;
    std::size_t readsRightAfterTick = 0;
    int paintsWhileWaiting = 0;
    h.onIdle([&] {
        if (h.frameStarts(kReadAll).empty())
            return;
        if (!ticked) {
            ticked = true;
            h.ui().lblInfo1->update();
            QMetaObject::invokeMethod(&w.timer1(), "timeout");
            readsRightAfterTick = h.frameStarts(kReadAll).size();
        } else if (paintsWhileWaiting == 0) {
            paintsWhileWaiting = counter.paints;
        }
    });

    h.ui().bbRead->click();

    ASSERT_TRUE(ticked);
    EXPECT_EQ(readsRightAfterTick, 1u) << "the tick did not run inside the read";
    EXPECT_GT(paintsWhileWaiting, 0) << "the window kept painting while it waited";
    const auto starts = h.frameStarts(kReadAll);
    ASSERT_EQ(starts.size(), 2u) << "the held tick ran its read afterwards";
    EXPECT_GE(starts[1], h.lastAnswerEndBefore(starts[1]));
    EXPECT_GT(h.lastAnswerEndBefore(starts[1]), starts[0]) << "the first answer was complete before";
    EXPECT_EQ(h.logLines().count("Gerät wurde ausgelesen!"), 2);
}

TEST(HeldEvents, CloseDuringAReadClosesAfterIt)
{
    MainWindowHarness h;
    MainWindow& w = h.openConnected();
    bool asked = false;
    bool visibleAfterRequest = false;
    h.onIdle([&] {
        if (asked || h.frameStarts(kReadAll).empty())
            return;
        asked = true;
        w.close();
        visibleAfterRequest = w.isVisible() && w.state().LinkHandle != 0;
    });

    h.ui().bbRead->click();

    ASSERT_TRUE(asked);
    EXPECT_TRUE(visibleAfterRequest) << "the close waited for the read";
    EXPECT_EQ(h.logLines(), QStringList({"Gerät wurde ausgelesen!"}));
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.state().LinkHandle, 0u);
    EXPECT_FALSE(h.driver.adapter(0).isOpen());
    EXPECT_EQ(h.settings().value("Setup15").toInt(), 47) << "the close stored the editors the read showed";
}

TEST(HeldEvents, PendingReleaseRunsAtTheReadsOwnPoint)
{
    MainWindowHarness h;
    h.openConnected();
    h.parkTimer1();
    QToolButton& button = *h.ui().sbAbfrage;
    button.click();
    ASSERT_TRUE(h.tickTimer1());

    // The release is queued before the next tick's read starts.
    PostClick(button);
    ASSERT_TRUE(h.tickTimer1());

    EXPECT_FALSE(button.isChecked());
    EXPECT_EQ(h.frameStarts(kReadAll).size(), 2u) << "the running read still completed";
    EXPECT_FALSE(h.window().timer1().isActive()) << "and did not re-arm the timer";
    EXPECT_FALSE(h.ui().bbRead->isEnabled()) << "the tick's last step";
    EXPECT_TRUE(h.ui().bbConnect->isEnabled());
    EXPECT_TRUE(h.ui().gbSetup->isEnabled());
}

// A tick held during a read that ended polling must lapse: delivered after the
// read, it would start another read (and beep again) with the button up.
TEST(HeldEvents, TickHeldDuringAReadThatEndsPollingIsDropped)
{
    MainWindowHarness h;
    MainWindow& w = h.openConnected();
    h.parkTimer1();
    h.sensor().faults().rules.push_back(sim::FaultRule(sim::AnswerFault::Silent).forCommand(0xED));
    // The person presses the polling button just after clicking bbRead: the
    // press runs at the read's own point and starts the timer.
    PostClick(*h.ui().sbAbfrage);
    const auto start = h.clock.now();
    bool ticked = false;
    h.onIdle([&] {
        // The timer fires 400 ms into the read of the silent sensor.
        if (!ticked && w.timer1().isActive() && h.clock.now() - start >= 400ms) {
            ticked = true;
            QMetaObject::invokeMethod(&w.timer1(), "timeout");
        }
    });

    h.ui().bbRead->click();

    ASSERT_TRUE(ticked);
    EXPECT_FALSE(h.ui().sbAbfrage->isChecked());
    EXPECT_EQ(h.frameStarts(kReadAll).size(), 3u) << "polling ended with the failed read";
    EXPECT_EQ(h.prompts.beeps.size(), 1u);
}
