#pragma once

#include <chrono>
#include <ctime>

namespace kuvot::bench {

// Seconds on the steady clock, for the benchmarks' wall-time figures.
inline double WallSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Processor seconds this process has used, in user and system mode.
inline double CpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

} // namespace kuvot::bench
