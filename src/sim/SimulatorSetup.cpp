/*
 * Builds a simulated driver on the given clock and gives it one FT232R adapter with fixed sensor
 * identity values before returning it.
 */
#include "sim/SimulatorSetup.h"

namespace kuvot::sim {

std::unique_ptr<SimDriver> MakeSimulatorDriver(Clock& clock)
{
    auto driver = std::make_unique<SimDriver>(clock);
    AdapterOptions adapter;
    adapter.chipType = FtChipFt232R;
    adapter.sensor.firmware = 23;
    adapter.sensor.requiredManager = 25;
    adapter.sensor.hardwareId = 300;
    driver->addAdapter(adapter);
    return driver;
}

} // namespace kuvot::sim
