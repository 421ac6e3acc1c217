#include "cli/CommandLine.h"
#include "cli/SimulatedStation.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace kuvot::cli {
namespace {

// One run in this process, so that the simulated adapter can be looked at afterwards.
struct InProcess {
    VirtualClock clock;
    std::unique_ptr<sim::SimDriver> driver;
    std::FILE* nowhere = std::fopen("/dev/null", "w");
    ~InProcess() { std::fclose(nowhere); }

    int run(const QStringList& arguments)
    {
        QString problem;
        const std::optional<Options> options = ParseOptions(arguments, problem);
        driver = MakeSimulatedStation(clock, *options);
        Console console(nowhere, nowhere, stdin, false, options->has("--yes"));
        return RunCommandLine(*options, *driver, clock, console);
    }
};

TEST(Station, EveryRunLeavesTheSensorInItsOperatingModeAndTheAdapterClosed)
{
    for (const QStringList& arguments : {QStringList{"read"}, QStringList{"--simulator-fault", "silent", "info"},
                                         QStringList{"--yes", "--simulator-fault", "refusing-cells", "poke", "5", "1"}}) {
        InProcess p;
        p.run(arguments);
        sim::SimAdapter& adapter = p.driver->adapter(0);
        EXPECT_FALSE(adapter.isOpen()) << arguments.join(' ').toStdString();
        EXPECT_TRUE(adapter.supplyOn());
        EXPECT_FALSE(adapter.strapHigh());
        // Long after the restart, a sensor in its operating mode answers nothing.
        p.clock.pause(1000);
        EXPECT_EQ(adapter.sensor()->mode(), sim::SensorMode::Operating) << arguments.join(' ').toStdString();
    }
}

TEST(Console, OnATerminalOnlyAYesGoesOn)
{
    struct Case {
        const char* typed;
        bool goesOn;
    };
    for (const Case& c : {Case{"j\n", true}, Case{"ja\n", true}, Case{"y\n", true}, Case{"\n", false},
                          Case{"n\n", false}, Case{"", false}}) {
        char text[8] = {};
        std::snprintf(text, sizeof text, "%s", c.typed);
        std::FILE* in = fmemopen(text, std::max<std::size_t>(1, std::strlen(text)), "r");
        std::FILE* nowhere = std::fopen("/dev/null", "w");
        Console console(nowhere, nowhere, in, true, false);
        EXPECT_EQ(console.confirm("ACHTUNG:\nFrage?\n"), c.goesOn) << "typed: " << c.typed;
        std::fclose(in);
        std::fclose(nowhere);
    }
}

} // namespace
} // namespace kuvot::cli
