#pragma once

#include "cli/Options.h"
#include "sim/SimDriver.h"

#include <memory>

namespace kuvot::cli {

// The simulated sensor of `--simulator`. With `--simulator-state DIR` it
// starts from the EEPROM cells kept there and leaves its cells and flashed
// image there when `save` is called. `--simulator-fault` switches on one of
// the faults a script's error path needs: silent, checksum, busy (the adapter
// refuses the first opens, as while another process searches).
class SimulatedStation {
public:
    SimulatedStation(Clock& clock, const Options& options);
    sim::SimDriver& driver() { return *driver_; }
    // False when the state folder cannot be written.
    bool save() const;

private:
    std::unique_ptr<sim::SimDriver> driver_;
    QString stateDir_;
};

} // namespace kuvot::cli
