/*
 * Builds a MainWindow on a simulated driver, a virtual clock and scripted prompts, with
 * preferences in an INI file of its own. It then reads back what the window logged and what went
 * over the simulated wire. Every call that reaches the window needs open() first, because window_
 * stays empty until then. Timer1 is driven by hand: parkTimer1 stops its real-time ticks, and
 * tickTimer1 moves the clock on and fires one tick.
 */
#include "support/MainWindowHarness.h"

#include <QPlainTextEdit>

#include <chrono>

namespace kuvot::test {

MainWindowHarness::MainWindowHarness()
    : settings_(std::make_unique<QSettings>(dir_.filePath("prefs.ini"), QSettings::IniFormat))
{
}

MainWindowHarness::~MainWindowHarness() = default;

void MainWindowHarness::useSettingsFile(const QString& path)
{
    settings_ = std::make_unique<QSettings>(path, QSettings::IniFormat);
}

sim::AdapterOptions MainWindowHarness::SensorReady()
{
    sim::AdapterOptions options;
    options.sensor.startMode = sim::SensorMode::Setup;
    return options;
}

sim::SimAdapter& MainWindowHarness::addAdapter(sim::AdapterOptions options)
{
    return driver.addAdapter(options);
}

MainWindow& MainWindowHarness::open()
{
    // Each call builds a new window and destroys any earlier one.
    window_ = std::make_unique<MainWindow>(ManagerServices{driver, clock, prompts, *settings_});
    window_->show();
    return *window_;
}

MainWindow& MainWindowHarness::openConnected()
{
    // Connecting needs an adapter, so one with a sensor in setup mode is added when none is
    // listed.
    if (driver.adapterCount() == 0)
        addAdapter();
    open();
    ui().bbConnect->click();
    clearLog();
    clearWire();
    return *window_;
}

QStringList MainWindowHarness::logLines() const
{
    const QString text = window_->form().Memo1->toPlainText();
    // Splitting empty text would give one empty line, so an empty log becomes an empty list.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

void MainWindowHarness::clearLog()
{
    window_->log().clear();
}

std::vector<std::uint8_t> MainWindowHarness::sentBytes(std::size_t adapter)
{
    return driver.adapter(adapter).line().adapterBytes();
}

void MainWindowHarness::clearWire(std::size_t adapter)
{
    driver.adapter(adapter).line().clearLog();
}

std::vector<Clock::Time> MainWindowHarness::frameStarts(const std::array<std::uint8_t, 3>& frame,
                                                        std::size_t adapter)
{
    std::vector<sim::WireByte> sent;
    for (const sim::WireByte& byte : driver.adapter(adapter).line().log())
        if (byte.from == sim::Sender::Adapter)
            sent.push_back(byte);
    std::vector<Clock::Time> starts;
    // A sliding window over the adapter's bytes only. The bound i + 2 < size keeps the unsigned
    // index from wrapping when there are fewer than three bytes, and overlapping matches are each
    // counted.
    for (std::size_t i = 0; i + 2 < sent.size(); ++i)
        if (sent[i].value == frame[0] && sent[i + 1].value == frame[1] && sent[i + 2].value == frame[2])
            starts.push_back(sent[i].start);
    return starts;
}

Clock::Time MainWindowHarness::lastAnswerEndBefore(Clock::Time t, std::size_t adapter)
{
    // Stays 0 when nothing the sensor sent ended by t.
    Clock::Time end{0};
    for (const sim::WireByte& byte : driver.adapter(adapter).line().log())
        if (byte.from == sim::Sender::Sensor && byte.end <= t)
            end = std::max(end, byte.end);
    return end;
}

long long MainWindowHarness::nowMs() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(clock.now()).count();
}

namespace {

// Keeps a timer from firing in real time while it goes on running with the
// interval the program gave it.
class SwallowTimerEvents final : public QObject {
public:
    using QObject::QObject;
    // Returning true swallows every timer event, yet the timer stays active with its interval.
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Timer; }
};

} // namespace

void MainWindowHarness::parkTimer1()
{
    QTimer& timer = window_->timer1();
    // The filter is a child of the timer, so it is deleted along with the timer.
    timer.installEventFilter(new SwallowTimerEvents(&timer));
}

bool MainWindowHarness::tickTimer1()
{
    QTimer& timer = window_->timer1();
    if (!timer.isActive())
        return false;
    // The interval is the one the program set, so a test of the period sees the program's own.
    clock.pause(timer.interval());
    // Emits timeout directly, as a real tick would, once the clock has moved on.
    QMetaObject::invokeMethod(&timer, "timeout");
    return true;
}

void MainWindowHarness::onIdle(std::function<void()> extra)
{
    clock.setIdleHook([this, extra = std::move(extra)](Clock::Time) {
        // On every idle call, the window's pump paints for zero time before extra runs; the hook
        // reads window_, so no wait may happen before open().
        window_->pump().paintOnlyFor(Clock::Time::zero());
        extra();
    });
}

} // namespace kuvot::test
