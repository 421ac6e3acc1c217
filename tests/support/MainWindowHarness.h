#pragma once

#include "link/Clock.h"
#include "shell/Formmain.h"
#include "sim/SimDriver.h"
#include "support/QtPrinters.h"
#include "support/ScriptedPrompts.h"
#include "ui_Formmain.h"

#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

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
    // Builds the window from the preferences and shows it, which runs the
    // adapter search.
    TForm1& open();
    TForm1& window() { return *window_; }
    Ui::TForm1& ui() { return window_->form(); }
    sim::SimSensor& sensor(std::size_t adapter = 0) { return *driver.adapter(adapter).sensor(); }

    QStringList logLines() const;
    void clearLog();
    // Bytes the program put on the wire, in order.
    std::vector<std::uint8_t> sentBytes(std::size_t adapter = 0);

    VirtualClock clock;
    sim::SimDriver driver{clock};
    ScriptedPrompts prompts;

private:
    QTemporaryDir dir_;
    std::unique_ptr<QSettings> settings_;
    std::unique_ptr<TForm1> window_;
};

} // namespace kuvot::test
