#pragma once

#include "link/Clock.h"
#include "sim/SimDriver.h"

#include <memory>

namespace kuvot::sim {

// What a newcomer without hardware connects to (`--simulator`): one FT232R
// adapter with a sensor in its operating mode behind it.
std::unique_ptr<SimDriver> MakeSimulatorDriver(Clock& clock);

} // namespace kuvot::sim
