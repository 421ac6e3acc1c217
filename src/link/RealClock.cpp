#include "link/Clock.h"

#include <algorithm>
#include <thread>

namespace kuvot {

namespace {
// Short enough that the window repaints at 50 frames a second while the
// program waits; each slice costs a wake-up and a pass of the event loop, and
// at 10 ms those took 3 % of a processor during a firmware update.
constexpr Clock::Time kSlice = std::chrono::milliseconds(20);
} // namespace

Clock::Time RealClock::now() const
{
    return std::chrono::duration_cast<Time>(std::chrono::steady_clock::now().time_since_epoch());
}

void RealClock::sleepUntil(Time t)
{
    // The hook runs before each slice, not after: what it spends (a repaint
    // takes milliseconds) comes out of the wait instead of being added to it.
    for (Time left = t - now(); left > Time::zero(); left = t - now()) {
        idle();
        left = t - now();
        if (left <= Time::zero())
            break;
        std::this_thread::sleep_for(std::min(left, kSlice));
    }
}

} // namespace kuvot
