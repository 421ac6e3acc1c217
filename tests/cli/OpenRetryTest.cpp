/*
 * Tests OpenAdapterRetrying with a simulated driver on a virtual clock. An adapter whose open
 * fails is tried again as time passes. An adapter that stays held is given up after five attempts
 * within one virtual second. A refused open reports NoPermission, and with two adapters and no
 * port chosen, neither is opened. Adapters builds clock, driver and link in member order, each one
 * built on the ones before it.
 */
#include "cli/OpenRetry.h"
#include "core/link/AdapterProblems.h"
#include "core/sim/SimDriver.h"

#include <gtest/gtest.h>

namespace kuvot::cli {
namespace {

using namespace std::chrono_literals;

struct Adapters {
    VirtualClock clock;
    sim::SimDriver driver{clock};
    AdapterLink link{driver, clock};
};

TEST(OpenRetry, AdapterHeldByAnotherSearchIsOpenedOnALaterAttempt)
{
    Adapters a;
    sim::SimAdapter& adapter = a.driver.addAdapter();
    adapter.openFails = true;
    // The other process lets go 300 ms later.
    a.clock.setIdleHook([&](Clock::Time) {
        if (a.clock.now() >= 300ms)
            adapter.openFails = false;
    });
    const OpenOutcome outcome = OpenAdapterRetrying(a.link, adapter.portId());
    EXPECT_NE(outcome.handle, 0u);
    EXPECT_EQ(outcome.attempts, 3);
}

TEST(OpenRetry, GivesUpOnAnAdapterThatStaysHeld)
{
    Adapters a;
    sim::SimAdapter& adapter = a.driver.addAdapter();
    adapter.openFails = true;
    const OpenOutcome outcome = OpenAdapterRetrying(a.link, std::nullopt);
    EXPECT_EQ(outcome.handle, 0u);
    EXPECT_EQ(outcome.attempts, 5);
    EXPECT_LE(a.clock.now(), 1000ms) << "a script learns soon that the adapter is missing";
}

TEST(OpenRetry, SaysWhyTheAdapterCouldNotBeOpened)
{
    Adapters a;
    sim::SimAdapter& adapter = a.driver.addAdapter();
    // The search may open it once; the open for the run is refused.
    adapter.openDenied = true;
    adapter.opensBeforeFailing = 1;
    const OpenOutcome outcome = OpenAdapterRetrying(a.link, adapter.portId());
    EXPECT_EQ(outcome.handle, 0u);
    EXPECT_EQ(outcome.problem, AdapterProblem::NoPermission);
}

TEST(OpenRetry, WithoutAChoiceSeveralAdaptersOpenNone)
{
    Adapters a;
    a.driver.addAdapter();
    sim::AdapterOptions second;
    // A different word68 keeps the second adapter apart from the first.
    second.word68 = 0x1111;
    a.driver.addAdapter(second);
    const OpenOutcome outcome = OpenAdapterRetrying(a.link, std::nullopt);
    EXPECT_EQ(outcome.handle, 0u);
    EXPECT_EQ(outcome.found, 2);
    EXPECT_FALSE(a.driver.adapter(0).isOpen() || a.driver.adapter(1).isOpen());
}

} // namespace
} // namespace kuvot::cli
