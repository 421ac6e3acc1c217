/*
 * Builds the simulator driver for --simulator and applies the comma-separated faults of
 * --simulator-fault to its first adapter and that adapter's sensor before the run opens it. A
 * fault name that matches none of the branches is ignored without a message.
 */
#include "cli/SimulatedStation.h"

#include "core/sim/SimulatorSetup.h"

namespace kuvot::cli {

namespace {
// Long enough for the first open and one retry to meet a held adapter.
constexpr int kBusyMs = 300;
} // namespace

std::unique_ptr<sim::SimDriver> MakeSimulatedStation(Clock& clock, const Options& options)
{
    std::optional<std::filesystem::path> stateFolder;
    // Without --simulator-state the optional stays empty.
    if (options.values.contains(QStringLiteral("--simulator-state")))
        stateFolder = std::filesystem::path(options.value("--simulator-state").toStdU16String());
    auto driver = sim::MakeSimulatorDriver(clock, stateFolder);
    sim::SimAdapter& adapter = driver->adapter(0);
    sim::SensorFaults& faults = adapter.sensor()->faults();
    // SkipEmptyParts makes both an absent option, which reads as an empty value, and
    // "silent,,checksum" harmless.
    for (const QString& fault : options.value("--simulator-fault").split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (fault == QLatin1String("silent")) {
            faults.rules.emplace_back(sim::AnswerFault::Silent);
        } else if (fault == QLatin1String("silent-cell-reads")) {
            // Connects, then gives no cell back: a sensor that fell silent.
            faults.rules.push_back(sim::FaultRule(sim::AnswerFault::Silent).forCellReads());
        } else if (fault == QLatin1String("checksum")) {
            faults.rules.emplace_back(sim::AnswerFault::BadChecksum);
        } else if (fault == QLatin1String("refusing-cells")) {
            // Every possible cell number, 0 through 255, is put into the refused set.
            for (int cell = 0; cell < 256; ++cell)
                faults.refusingCells.insert(static_cast<std::uint8_t>(cell));
        } else if (fault == QLatin1String("unplugged")) {
            adapter.unplug();
        } else if (fault == QLatin1String("busy")) {
            // The adapter refuses to open until kBusyMs of clock time have passed since this
            // setup. The release is checked in the clock's idle hook, so it takes effect the first
            // time the clock idles after that moment, such as during an open retry's wait.
            adapter.openFails = true;
            const Clock::Time freeAt = clock.now() + std::chrono::milliseconds(kBusyMs);
            // The hook keeps references to the adapter, which is owned by the returned driver, and
            // to the clock; both must outlive the hook.
            clock.setIdleHook([&adapter, &clock, freeAt](Clock::Time) {
                if (clock.now() >= freeAt)
                    adapter.openFails = false;
            });
        }
    }
    return driver;
}

} // namespace kuvot::cli
