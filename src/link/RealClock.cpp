#include "link/Clock.h"

#include <thread>

namespace kuvot {

namespace {
// An event loop wakes up to a millisecond late; the hook hands the wait back
// this much early, and the clock sleeps the rest to the microsecond.
constexpr Clock::Time kHookMargin = std::chrono::milliseconds(2);
} // namespace

Clock::Time RealClock::now() const
{
    return std::chrono::duration_cast<Time>(std::chrono::steady_clock::now().time_since_epoch());
}

void RealClock::sleepUntil(Time t)
{
    // The hook runs first, not after: what it spends (a repaint takes
    // milliseconds) comes out of the wait instead of being added to it.
    runIdleHook(t - kHookMargin);
    if (const Time left = t - now(); left > Time::zero())
        std::this_thread::sleep_for(left);
}

} // namespace kuvot
