#pragma once

#include "core/link/Clock.h"
#include "core/sim/SimDriver.h"
#include "support/QtPrinters.h"
#include "support/ScriptedPrompts.h"
#include "ui_MainWindow.h"
#include "window/MainWindow.h"

#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <array>
#include <functional>
#include <memory>

namespace kuvot::test {

// A main window on simulated adapters, in virtual time, with scripted
// prompts and preferences of its own.
class MainWindowHarness {
public:
    MainWindowHarness();
    ~MainWindowHarness();

    // An FT232R adapter with a sensor in setup mode behind it unless the
    // options say otherwise; adapters are listed in the order added.
    sim::SimAdapter& addAdapter(sim::AdapterOptions options = SensorReady());
    static sim::AdapterOptions SensorReady();

    QSettings& settings() { return *settings_; }
    // Preferences from this file instead of the harness's own empty one; before open().
    void useSettingsFile(const QString& path);
    // Builds the window from the preferences and shows it, which runs the
    // adapter search.
    MainWindow& open();
    MainWindow& window() { return *window_; }
    Ui::MainWindow& ui() { return window_->form(); }
    sim::SimSensor& sensor(std::size_t adapter = 0) { return *driver.adapter(adapter).sensor(); }

    // Opens the window and connects through bbConnect, then forgets what the
    // connect logged and put on the wire.
    MainWindow& openConnected();

    QStringList logLines() const;
    void clearLog();
    // Bytes the program put on the wire, in order.
    std::vector<std::uint8_t> sentBytes(std::size_t adapter = 0);
    void clearWire(std::size_t adapter = 0);
    // When each occurrence of a request frame started on the wire.
    std::vector<Clock::Time> frameStarts(const std::array<std::uint8_t, 3>& frame, std::size_t adapter = 0);
    // When the sensor's last byte before `t` ended.
    Clock::Time lastAnswerEndBefore(Clock::Time t, std::size_t adapter = 0);
    long long nowMs() const;

    // Timer1 in virtual time: its real-time firing is parked, and each
    // tickTimer1() lets the interval the program set pass on the clock and
    // then delivers the tick as the timer would. False (and nothing happens) when
    // the timer is not running.
    void parkTimer1();
    bool tickTimer1();

    // Keeps the window's own behaviour while it waits and runs `extra` after
    // it on every wait: the way a test makes something happen mid-wait.
    void onIdle(std::function<void()> extra);

    VirtualClock clock;
    sim::SimDriver driver{clock};
    ScriptedPrompts prompts;

private:
    QTemporaryDir dir_;
    std::unique_ptr<QSettings> settings_;
    std::unique_ptr<MainWindow> window_;
};

} // namespace kuvot::test
