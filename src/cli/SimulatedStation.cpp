#include "cli/SimulatedStation.h"

#include "sim/SimulatorSetup.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace kuvot::cli {

namespace {
const QString kCellsFile = QStringLiteral("eeprom.bin");
const QString kFlashFile = QStringLiteral("flash.bin");
// Long enough for the first open and one retry to meet a held adapter.
constexpr int kBusyMs = 300;

bool WriteWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}
} // namespace

SimulatedStation::SimulatedStation(Clock& clock, const Options& options)
    : driver_(sim::MakeSimulatorDriver(clock)), stateDir_(options.value("--simulator-state"))
{
    sim::SimAdapter& adapter = driver_->adapter(0);
    sim::SimSensor& sensor = *adapter.sensor();
    if (!stateDir_.isEmpty()) {
        QFile cells(QDir(stateDir_).filePath(kCellsFile));
        // A missing or cut file leaves the factory cells: a new state folder starts fresh.
        if (cells.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = cells.readAll();
            if (bytes.size() == static_cast<qsizetype>(sensor.cells().size()))
                std::copy(bytes.begin(), bytes.end(), sensor.cells().begin());
        }
    }
    for (const QString& fault : options.value("--simulator-fault").split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (fault == QLatin1String("silent"))
            sensor.faults().rules.emplace_back(sim::AnswerFault::Silent);
        else if (fault == QLatin1String("checksum"))
            sensor.faults().rules.emplace_back(sim::AnswerFault::BadChecksum);
        else if (fault == QLatin1String("refusing-cells"))
            for (int cell = 0; cell < 256; ++cell)
                sensor.faults().refusingCells.insert(static_cast<std::uint8_t>(cell));
        else if (fault == QLatin1String("busy")) {
            adapter.openFails = true;
            const Clock::Time freeAt = clock.now() + std::chrono::milliseconds(kBusyMs);
            clock.setIdleHook([&adapter, &clock, freeAt] {
                if (clock.now() >= freeAt)
                    adapter.openFails = false;
            });
        }
    }
}

bool SimulatedStation::save() const
{
    if (stateDir_.isEmpty())
        return true;
    sim::SimSensor& sensor = *driver_->adapter(0).sensor();
    const auto& cells = sensor.cells();
    const auto& flash = sensor.flash();
    return QDir().mkpath(stateDir_)
           && WriteWhole(QDir(stateDir_).filePath(kCellsFile),
                         QByteArray(reinterpret_cast<const char*>(cells.data()), static_cast<qsizetype>(cells.size())))
           && WriteWhole(QDir(stateDir_).filePath(kFlashFile),
                         QByteArray(reinterpret_cast<const char*>(flash.data()), static_cast<qsizetype>(flash.size())));
}

} // namespace kuvot::cli
