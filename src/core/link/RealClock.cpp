#include "core/link/Clock.h"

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
    // The hook spends the wait first: what it costs (a repaint takes
    // milliseconds) comes out of the wait instead of being added to it. It
    // runs once more at the end, as with the virtual clock, for hooks that
    // watch the time.
    runIdleHook(t - kHookMargin);
    if (const Time left = t - now(); left > Time::zero())
        std::this_thread::sleep_for(left);
    runIdleHook(now());
}

} // namespace kuvot
