#pragma once

#include "cli/Options.h"
#include "core/sim/SimDriver.h"

#include <memory>

namespace kuvot::cli {

// The simulated sensor of `--simulator`, keeping its memory in the folder of
// `--simulator-state` when one is given. `--simulator-fault` switches on the
// faults a script's error paths need: silent, checksum, refusing-cells, busy
// (the adapter refuses the first opens, as while another process searches),
// unplugged (no adapter attached).
// A state folder that cannot be used throws std::runtime_error.
std::unique_ptr<sim::SimDriver> MakeSimulatedStation(Clock& clock, const Options& options);

} // namespace kuvot::cli
