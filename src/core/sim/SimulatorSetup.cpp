/*
 * Builds the simulator's driver: one FT232R adapter whose sensor has firmware 23, required manager
 * 25 and ID 300. With a state folder, the folder is locked, the sensor's memory comes from it, and
 * later changes are saved there.
 */
#include "core/sim/SimulatorSetup.h"

#include "core/sim/SimulatorState.h"

namespace kuvot::sim {

std::unique_ptr<SimDriver> MakeSimulatorDriver(Clock& clock, const std::optional<std::filesystem::path>& stateFolder)
{
    auto driver = std::make_unique<SimDriver>(clock);
    AdapterOptions adapter;
    adapter.chipType = FtChipFt232R;
    adapter.sensor.firmware = 23;
    adapter.sensor.requiredManager = 25;
    adapter.sensor.hardwareId = 300;
    if (!stateFolder) {
        driver->addAdapter(adapter);
        return driver;
    }
    SimulatorState state(*stateFolder);
    // Before the files are read: another program's writes must be complete.
    state.lock(clock);
    state.load(adapter.sensor);
    // Load fills adapter.sensor before the adapter is added, so the sensor starts with the saved
    // cells, flash and mode.
    KeepSensorMemory(*driver->addAdapter(adapter).sensor(), state);
    return driver;
}

} // namespace kuvot::sim
