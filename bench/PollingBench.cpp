// Live polling against the simulated sensor in real time: how close the poll
// period comes to a read-all's time on the wire plus the pause between polls,
// and how little processor time polling costs.
#include "BenchWindow.h"
#include "ProcessTimes.h"

#include "core/sim/SimulatorSetup.h"
#include "ui_MainWindow.h"
#include "window/MainWindow.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <vector>

using namespace kuvot;

namespace {

constexpr int kPollSeconds = 30;
// 3 request bytes and 75 answer bytes, 10 bit times each at 2400 baud.
constexpr double kReadAllWireSeconds = (3 + 75) * 10.0 / 2400.0;
constexpr double kPollPauseSeconds = 0.4;

// Sees the polling timer's tick before the read-all it starts.
class TickWatch final : public QObject {
public:
    std::vector<double> starts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Timer)
            starts.push_back(bench::WallSeconds());
        return QObject::eventFilter(watched, event);
    }
};

double Mean(const std::vector<double>& values)
{
    double sum = 0;
    for (double value : values)
        sum += value;
    return values.empty() ? 0 : sum / static_cast<double>(values.size());
}

} // namespace

int main(int argc, char** argv)
{
    bench::DrawOffscreenUnlessTold();
    QApplication app(argc, argv);

    RealClock clock;
    const std::unique_ptr<sim::SimDriver> driver = sim::MakeSimulatorDriver(clock);
    bench::BenchWindow bench(*driver, clock);
    MainWindow& window = bench.window;
    window.show();

    bench::Click(window, [&] { window.bbConnectClick(); });
    if (!window.state().ReadDone) {
        std::puts("the connect did not read the simulated sensor");
        return 1;
    }

    // Each tick of the polling timer is one read-all; the handler runs
    // first, so a tick is counted once its read has finished.
    TickWatch watch;
    window.timer1().installEventFilter(&watch);
    std::vector<double> ticks;
    int failed = 0;
    QObject::connect(&window.timer1(), &QTimer::timeout, &window, [&] {
        ticks.push_back(bench::WallSeconds());
        if (!window.state().ReadDone)
            ++failed;
    });

    window.form().sbAbfrage->setChecked(true);
    const double wall0 = bench::WallSeconds();
    const double cpu0 = bench::CpuSeconds();
    bench::Click(window, [&] { window.sbAbfrageClick(); });
    QTimer::singleShot(kPollSeconds * 1000, &app, &QCoreApplication::quit);
    app.exec();
    const double wall = bench::WallSeconds() - wall0;
    const double cpu = bench::CpuSeconds() - cpu0;

    if (ticks.size() < 2) {
        std::printf("only %zu polls in %d s\n", ticks.size(), kPollSeconds);
        return 1;
    }
    const double period = (ticks.back() - ticks.front()) / static_cast<double>(ticks.size() - 1);
    const double expected = kReadAllWireSeconds + kPollPauseSeconds;
    std::printf("%zu polls in %.1f s, %d failed; mean poll period %.1f ms, read-all wire time + pause %.1f ms\n",
                ticks.size(), wall, failed, period * 1e3, expected * 1e3);
    // Where the period goes: the read-all itself, and the wait for the next tick.
    std::vector<double> reads;
    std::vector<double> waits;
    for (std::size_t i = 0; i < ticks.size() && i < watch.starts.size(); ++i) {
        reads.push_back(ticks[i] - watch.starts[i]);
        if (i + 1 < watch.starts.size())
            waits.push_back(watch.starts[i + 1] - ticks[i]);
    }
    std::printf("of which: read-all %.1f ms (wire time %.1f ms), wait for the next tick %.1f ms (pause %.0f ms)\n",
                Mean(reads) * 1e3, kReadAllWireSeconds * 1e3, Mean(waits) * 1e3, kPollPauseSeconds * 1e3);
    std::printf("mean poll period / (wire time + pause): %.4f (goal <= 1.02)\n", period / expected);
    std::printf("CPU time / wall time while polling: %.4f (%.2f s of %.1f s; goal <= 0.03)\n", cpu / wall, cpu, wall);
    return 0;
}
