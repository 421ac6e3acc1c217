#include "support/MainWindowHarness.h"

#include <QPlainTextEdit>

namespace kuvot::test {

MainWindowHarness::MainWindowHarness()
    : settings_(std::make_unique<QSettings>(dir_.filePath("prefs.ini"), QSettings::IniFormat))
{
}

MainWindowHarness::~MainWindowHarness() = default;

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

TForm1& MainWindowHarness::open()
{
    window_ = std::make_unique<TForm1>(ManagerServices{driver, clock, prompts, *settings_});
    window_->show();
    return *window_;
}

QStringList MainWindowHarness::logLines() const
{
    const QString text = window_->form().Memo1->toPlainText();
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

} // namespace kuvot::test
