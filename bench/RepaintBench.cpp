// Whether the main window, and the EEPROM service window beside it, keep
// painting while an operation waits for a silent sensor, in real time: a
// timer asks for a repaint every frame, as a desktop would while the windows
// are exposed, and the longest stretch without a paint is the figure. The
// same window with no operation running is measured alongside, so that what
// the machine's load costs shows apart.
#include "BenchWindow.h"

#include "core/sim/SimDriver.h"
#include "ui_EepromWindow.h"
#include "window/EepromWindow.h"
#include "window/MainWindow.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

using namespace kuvot;
using Instant = std::chrono::steady_clock::time_point;

namespace {

constexpr int kFrameMs = 16;
constexpr double kGoalMs = 100;
constexpr int kIdleMs = 3000;
constexpr int kRounds = 3;
// Each cell of a range read waits 250 ms and then the read's 1500 ms on a
// silent sensor.
constexpr int kRangeEnd = 3;

class PaintRecorder final : public QObject {
public:
    explicit PaintRecorder(const char* window) : window(window) {}

    const char* window;
    std::vector<Instant> paints;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            paints.push_back(std::chrono::steady_clock::now());
        return QObject::eventFilter(watched, event);
    }
};

double Ms(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// Processor time, and how often the scheduler took the processor away: many
// involuntary switches with little processor time mean the machine was busy
// elsewhere.
struct Usage {
    double cpuMs = 0;
    long preemptions = 0;

    static Usage now()
    {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + t.tv_usec / 1e3; };
        return {ms(usage.ru_utime) + ms(usage.ru_stime), usage.ru_nivcsw};
    }
    Usage operator-(const Usage& other) const { return {cpuMs - other.cpuMs, preemptions - other.preemptions}; }
};

struct Gap {
    double ms = 0;
    double fromMs = 0; // where it began, from the start of the stretch
};

Gap LongestGap(Instant start, const std::vector<Instant>& paints, Instant end)
{
    std::vector<Instant> marks{start};
    marks.insert(marks.end(), paints.begin(), paints.end());
    marks.push_back(end);
    Gap longest;
    for (std::size_t i = 1; i < marks.size(); ++i)
        if (Ms(marks[i] - marks[i - 1]) > longest.ms)
            longest = {Ms(marks[i] - marks[i - 1]), Ms(marks[i - 1] - start)};
    return longest;
}

// Runs one stretch and prints how long it took and the longest time each
// window went without a paint meanwhile; returns the longest of them.
Gap Measure(const char* name, const std::vector<PaintRecorder*>& recorders, const std::function<void()>& stretch)
{
    for (PaintRecorder* recorder : recorders)
        recorder->paints.clear();
    const Usage before = Usage::now();
    const Instant start = std::chrono::steady_clock::now();
    stretch();
    const Instant end = std::chrono::steady_clock::now();
    const Usage used = Usage::now() - before;
    Gap worst;
    for (PaintRecorder* recorder : recorders) {
        const Gap gap = LongestGap(start, recorder->paints, end);
        std::printf("  %-32s %5.0f ms, CPU %4.0f ms, %4ld involuntary switches, %-14s %3zu paints, longest gap "
                    "%6.1f ms (from %4.0f ms into it)\n",
                    name, Ms(end - start), used.cpuMs, used.preemptions, recorder->window, recorder->paints.size(),
                    gap.ms, gap.fromMs);
        if (gap.ms > worst.ms)
            worst = gap;
    }
    return worst;
}

} // namespace

int main(int argc, char** argv)
{
    bench::DrawOffscreenUnlessTold();
    QApplication app(argc, argv);

    RealClock clock;
    sim::SimDriver driver(clock);
    sim::SimAdapter& adapter = driver.addAdapter();
    // The sensor takes the mode lines but answers no request.
    adapter.sensor()->faults().rules.push_back(sim::FaultRule(sim::AnswerFault::Silent));
    bench::BenchWindow bench(driver, clock);
    MainWindow& window = bench.window;
    PaintRecorder recorder("main window");
    window.installEventFilter(&recorder);
    window.show();
    // The EEPROM service window open beside it, as a technician has it.
    EepromWindow eeprom(window);
    PaintRecorder eepromRecorder("EEPROM window");
    eeprom.installEventFilter(&eepromRecorder);
    eeprom.form().udAdrEnd->setPosition(kRangeEnd);
    eeprom.show();

    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    QObject::connect(&frames, &QTimer::timeout, &window, [&window, &eeprom] {
        window.update();
        eeprom.update();
    });
    frames.start(kFrameMs);

    // A gap in the idle event loop is the machine's doing, not the operations'.
    const auto idle = [] {
        QEventLoop loop;
        QTimer::singleShot(kIdleMs, &loop, &QEventLoop::quit);
        loop.exec();
    };
    const auto click = [&window](void (MainWindow::*handler)()) {
        return [&window, handler] {
            EventPump::HandlerScope scope(window.pump());
            (window.*handler)();
        };
    };
    double worstIdle = 0;
    double worstConnect = 0;
    double worstRead = 0;
    double worstRange = 0;
    const auto rangeRead = [&window, &eeprom] {
        EventPump::HandlerScope scope(window.pump());
        eeprom.bReadClick();
    };
    QTimer::singleShot(500, &app, [&] {
        for (int round = 1; round <= kRounds; ++round) {
            std::printf("round %d\n", round);
            worstIdle = std::max(worstIdle, Measure("idle event loop, no operation", {&recorder}, idle).ms);
            worstConnect = std::max(
                worstConnect, Measure("connect, silent sensor", {&recorder}, click(&MainWindow::bbConnectClick)).ms);
            worstRead =
                std::max(worstRead, Measure("read-all, silent sensor", {&recorder}, click(&MainWindow::bbReadClick)).ms);
            worstRange = std::max(
                worstRange,
                Measure("EEPROM range read, silent sensor", {&recorder, &eepromRecorder}, rangeRead).ms);
        }
        app.quit();
    });
    app.exec();
    std::printf("longest gap between repaints over %d rounds: connect %.1f ms, read-all %.1f ms, EEPROM range "
                "read %.1f ms (goal <= %.0f); idle event loop %.1f ms\n",
                kRounds, worstConnect, worstRead, worstRange, kGoalMs, worstIdle);
    return 0;
}
