#pragma once

#include "core/link/Clock.h"
#include "core/sim/SimDriver.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace kuvot::sim {

// What a newcomer without hardware connects to (`--simulator`): one FT232R
// adapter with a sensor in its operating mode behind it. With a state folder
// the sensor keeps its EEPROM cells and flashed program there between runs,
// and the folder is locked for the driver's lifetime; a folder that another
// program holds throws StateFolderBusy, one that cannot be used
// std::runtime_error.
std::unique_ptr<SimDriver> MakeSimulatorDriver(Clock& clock,
                                               const std::optional<std::filesystem::path>& stateFolder = {});

} // namespace kuvot::sim
