#include "core/link/CommandFrame.h"
#include "support/MainWindowHarness.h"

#include <gtest/gtest.h>

// A sensor slowed by a fault answers after the program stopped waiting. Its
// answer stays in the adapter's receive queue until a purge, where it would
// spoil the next exchange: these show the purges that keep it from doing so.

using namespace kuvot;
using namespace kuvot::test;
using namespace std::chrono_literals;

namespace {

void AnswerLate(MainWindowHarness& h, std::uint8_t command, std::chrono::milliseconds by, int times)
{
    h.sensor().faults().rules.push_back(
        sim::FaultRule(sim::AnswerFault::Late).forCommand(command).delayedBy(by).only(times));
}

} // namespace

TEST(StrayBytes, ConnectPurgesTheLateAnswerOfTheConnectBefore)
{
    MainWindowHarness h;
    h.addAdapter();
    h.open();
    AnswerLate(h, Command::Identify, 1600ms, 1);
    h.clearLog();
    h.ui().bbConnect->click();
    ASSERT_EQ(h.logLines(), QStringList{"NICHT verbunden(1) !"});
    h.clock.pause(1000); // the person reads the log; the answer comes meanwhile

    h.clearLog();
    h.ui().bbConnect->click();

    EXPECT_EQ(h.logLines().value(0), "Mit Gerät verbunden. ID: 300");
}

TEST(StrayBytes, EachReadAllAttemptPurgesWhatItLeftUnread)
{
    MainWindowHarness h;
    h.openConnected();
    // All three attempts answered after the read gave up.
    AnswerLate(h, Command::ReadAll, 5000ms, 3);
    h.ui().bbRead->click();
    ASSERT_TRUE(h.logLines().contains("Keine oder falsche Antwort vom Gerät !!!"));
    h.clock.pause(5000); // three blocks wait in the receive queue

    h.clearLog();
    h.ui().bbRead->click();

    EXPECT_EQ(h.logLines(), QStringList{"Gerät wurde ausgelesen!"});
}

TEST(StrayBytes, VersionCheckPurgesWhatItLeftUnread)
{
    MainWindowHarness h;
    h.openConnected();
    // The first attempt's block comes after the second attempt's.
    AnswerLate(h, Command::ReadAll, 2000ms, 1);
    h.ui().bbRead->click();
    ASSERT_EQ(h.logLines(), QStringList{"Gerät wurde ausgelesen!"});
    h.clock.pause(1000);
    h.ui().bbReadVersion->click();
    ASSERT_TRUE(h.logLines().contains("FEHLER IN DER DATENÜBERTRAGUNG !!!"));
    h.clock.pause(1000);

    h.clearLog();
    h.ui().bbReadVersion->click();

    EXPECT_EQ(h.logLines(), QStringList({"Gerät V2.3", "Manager-Software V2.50.x ist kompatibel"}));
}
