// Real-time figures of the link against the simulated sensor: how close a
// read-all comes to its time on the wire, and how little processor time a
// silent sensor's read time-out costs.
#include "ProcessTimes.h"
#include "core/link/AdapterLink.h"
#include "core/link/Exchange.h"
#include "core/sim/SimDriver.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

using namespace kuvot;
using namespace kuvot::sim;

namespace {

// The 78 bytes at 10 bit times each take 780 / 2400 = 0.325 s, the figure each read-all is held
// to.
constexpr int kRuns = 5;
// 3 request bytes and 75 answer bytes, 10 bit times each at 2400 baud.
constexpr double kReadAllWireSeconds = (3 + 75) * 10.0 / 2400.0;

} // namespace

int main()
{
    RealClock clock;
    SimDriver driver(clock);
    AdapterOptions options;
    options.sensor.startMode = SensorMode::Setup;
    SimAdapter& adapter = driver.addAdapter(options);
    AdapterLink link(driver, clock);
    // A handle of 0 means the adapter did not open.
    const FtHandle handle = link.OpenAdapter(adapter.portId(), kSensorBaud);
    if (handle == 0) {
        std::puts("cannot open the simulated adapter");
        return 1;
    }
    // One buffer serves every run. Its first 75 bytes take each answer.
    AnswerBuffer buffer{};

    double worstRatio = 0;
    for (int run = 0; run < kRuns; ++run) {
        // Only the Exchange call is timed.
        const double start = bench::WallSeconds();
        const ExchangeResult r = Exchange(link, handle, MakeCommand(Command::ReadAll), buffer.data(), 75);
        const double seconds = bench::WallSeconds() - start;
        // The purge comes after the timing, so leftover bytes cannot spill into the next run, and
        // its cost is not counted.
        link.LinkPurge(handle);
        if (!r.ok()) {
            std::printf("read-all failed (received %d)\n", r.received);
            return 1;
        }
        // A read-all that took 331 ms gives 331 / 325 = 1.018, within the goal.
        const double ratio = seconds / kReadAllWireSeconds;
        worstRatio = std::max(worstRatio, ratio);
        std::printf("read-all %d: %.1f ms, wire time %.1f ms, ratio %.4f\n", run + 1, seconds * 1e3,
                    kReadAllWireSeconds * 1e3, ratio);
    }
    std::printf("read-all duration / wire time (worst of %d): %.4f (goal <= 1.02)\n", kRuns, worstRatio);

    // The fault is added only after the read-all loop, so those runs got answers. From here on, no
    // request is answered.
    adapter.sensor()->faults().rules.push_back(FaultRule(AnswerFault::Silent));
    double worstShare = 0;
    for (int run = 0; run < 3; ++run) {
        link.LinkWrite(handle, MakeCommand(Command::ReadAll).data(), 3);
        // The request's 3 bytes are taken off the line first, so the timed read waits only for an
        // answer that never comes.
        link.LinkRead(handle, buffer.data(), 3);
        const double wall0 = bench::WallSeconds();
        const double cpu0 = bench::CpuSeconds();
        const int got = link.LinkRead(handle, buffer.data(), 75);
        const double wall = bench::WallSeconds() - wall0;
        const double cpu = bench::CpuSeconds() - cpu0;
        // The share of processor time during the time-out: 3 ms of CPU over a 1500 ms wait is
        // 0.002.
        worstShare = std::max(worstShare, cpu / wall);
        std::printf("silent sensor %d: read returned %d bytes after %.1f ms wall, %.3f ms CPU\n", run + 1, got,
                    wall * 1e3, cpu * 1e3);
    }
    std::printf("time-out CPU time / wall time (worst of 3): %.5f (goal <= 0.02)\n", worstShare);
    link.CloseAdapter(handle);
    return 0;
}
