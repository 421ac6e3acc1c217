#include "core/link/AdapterProblems.h"
#include "support/MainWindowHarness.h"
#include "window/form/Colors.h"

#include <gtest/gtest.h>

using namespace kuvot;
using namespace kuvot::test;

namespace {

sim::AdapterOptions Adapter(std::uint16_t word67)
{
    sim::AdapterOptions options = MainWindowHarness::SensorReady();
    options.word67 = word67;
    return options;
}

const QStringList kAllProblems{AdapterProblem::NoPermission, AdapterProblem::Busy, AdapterProblem::CbusNotIo};

int ProblemLines(const QStringList& log)
{
    int count = 0;
    for (const QString& line : log)
        count += kAllProblems.contains(line) ? 1 : 0;
    return count;
}

} // namespace

// The open enumerates every adapter, so it meets their problems; they belong
// to adapters the user did not choose.
TEST(AdapterProblems, ThoseOfOtherAdaptersStayOutOfTheLog)
{
    MainWindowHarness h;
    h.addAdapter(Adapter(1)).openDenied = true;
    h.addAdapter(Adapter(2)); // the first listed: chosen by the search
    h.addAdapter(Adapter(3)).openFails = true;
    h.addAdapter(Adapter(4)).cbusNotIo = true;
    h.open();
    h.clearLog();

    h.ui().bbConnect->click();

    EXPECT_EQ(Background(*h.ui().cbCom), StatusColor::Green);
    EXPECT_TRUE(h.logLines().contains("Mit Gerät verbunden. ID: 300"));
    EXPECT_EQ(ProblemLines(h.logLines()), 0) << h.logLines().join('\n').toStdString();
}

// Listed by the search, then taken before the connect: the open of the chosen
// adapter itself fails, and the user hears why, once.
TEST(AdapterProblems, TheChosenAdapterSaysWhyItDidNotOpen)
{
    struct Case {
        bool denied;
        const char* sentence;
    } cases[] = {{true, AdapterProblem::NoPermission}, {false, AdapterProblem::Busy}};
    for (const Case& c : cases) {
        MainWindowHarness h;
        h.addAdapter(Adapter(1)).openFails = true; // another adapter's problem
        sim::SimAdapter& chosen = h.addAdapter(Adapter(2));
        // One open for the search, one for the open's own enumeration.
        chosen.opensBeforeFailing = 2;
        (c.denied ? chosen.openDenied : chosen.openFails) = true;
        h.open();
        h.clearLog();

        h.ui().bbConnect->click();

        EXPECT_EQ(Background(*h.ui().cbCom), StatusColor::Red);
        EXPECT_EQ(h.logLines(), QStringList{c.sentence});
        EXPECT_TRUE(h.sentBytes(1).empty());
    }
}

// The pins cannot be switched, and the chip does not say so: the adapter
// opens, the log tells why the sensor then stays in its operating mode.
TEST(AdapterProblems, ChosenAdapterWithoutCbusIoOpensAndSaysWhy)
{
    MainWindowHarness h;
    sim::AdapterOptions options = Adapter(1);
    options.sensor.startMode = sim::SensorMode::Operating;
    h.addAdapter(options).cbusNotIo = true;
    h.open();
    h.clearLog();

    h.ui().bbConnect->click();

    EXPECT_EQ(Background(*h.ui().cbCom), StatusColor::Green);
    EXPECT_EQ(h.logLines(), QStringList({AdapterProblem::CbusNotIo, "NICHT verbunden(1) !"}));
    EXPECT_EQ(h.sensor().mode(), sim::SensorMode::Operating);
}

TEST(AdapterProblems, SearchThatFindsNothingSaysWhy)
{
    MainWindowHarness h;
    h.addAdapter(Adapter(1)).openDenied = true;
    h.open();
    const QStringList log = h.logLines();
    ASSERT_TRUE(log.contains("0 Ports gefunden:"));
    EXPECT_EQ(log.last(), AdapterProblem::NoPermission);
}
