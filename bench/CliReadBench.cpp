// `kuvot --simulator read` as a station runs it: the wall time of the whole
// process, start included, against the exchange's wire time (every pause and
// every byte at 2400 baud), which the same run gives in virtual time.
// Usage: CliReadBench [runs]
#include "cli/CommandLine.h"
#include "cli/SimulatedStation.h"

#include <QCoreApplication>
#include <QProcess>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace kuvot;

namespace {

// Runs the same command in this process on a VirtualClock, so the clock's reading at the end is
// the exchange's wire time (its pauses and its bytes), not the time the run took. A failed run is
// reported, but its time is still returned.
double WireSeconds()
{
    QString problem;
    const auto options = cli::ParseOptions({"--simulator", "read"}, problem);
    VirtualClock clock;
    auto driver = cli::MakeSimulatedStation(clock, *options);
    // The console's output and error both go to /dev/null, so the virtual run prints nothing among
    // the benchmark's figures.
    std::FILE* nowhere = std::fopen("/dev/null", "w");
    cli::Console console(nowhere, nowhere, stdin, {}, false);
    const int status = cli::RunCommandLine(*options, *driver, clock, console);
    std::fclose(nowhere);
    if (status != 0)
        std::fprintf(stderr, "the virtual run failed with %d\n", status);
    return std::chrono::duration<double>(clock.now()).count();
}

// Times the real CLI binary from just before start() until the process has ended, so process
// start-up and teardown count.
double WallSeconds()
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    const auto start = std::chrono::steady_clock::now();
    process.start(QStringLiteral(KUVOT_CLI_PATH), {"--simulator", "read"});
    // A wait of -1 has no time-out.
    process.waitForFinished(-1);
    const auto end = std::chrono::steady_clock::now();
    if (process.exitCode() != 0)
        std::fprintf(stderr, "kuvot read failed with %d\n", process.exitCode());
    return std::chrono::duration<double>(end - start).count();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // A non-number gives atoi 0 and so one run; without an argument there are 5.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const double wire = WireSeconds();
    std::vector<double> walls;
    for (int i = 0; i < runs; ++i)
        walls.push_back(WallSeconds());
    std::sort(walls.begin(), walls.end());
    // With an even count this is the upper of the two middle values: with 4 runs it is the third
    // fastest.
    const double median = walls[walls.size() / 2];
    std::printf("kuvot --simulator read, %d runs\n", runs);
    std::printf("  wire time        %8.1f ms\n", wire * 1000);
    std::printf("  wall time median %8.1f ms  (min %.1f, max %.1f)\n", median * 1000, walls.front() * 1000,
                walls.back() * 1000);
    // Above 1, the process costs more than the wire alone: 340 ms against 325 ms gives 1.046.
    std::printf("  ratio            %8.3f  (goal: at most 1.05)\n", median / wire);
    return 0;
}
