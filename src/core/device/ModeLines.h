#pragma once

#include "core/link/AdapterLink.h"

#include <span>

namespace kuvot {

struct ModeLineStep {
    std::uint8_t change;
    int pauseAfterMs;
};

// CBUS2 is the sensor's supply, CBUS3 the strap it reads at power-up. Off
// for 500 ms resets it; powered up with CBUS3 high it starts in setup mode
// and needs 250 ms before it listens; CBUS3 is then released.
inline constexpr ModeLineStep kSetupModeSequence[] = {
    {ModeLine::Cbus3Low, 0}, {ModeLine::Cbus2Low, 500}, {ModeLine::Cbus3High, 0},
    {ModeLine::Cbus2High, 250}, {ModeLine::Cbus3Low, 0},
};

// Powered up again with CBUS3 low, the sensor starts in its operating mode.
inline constexpr ModeLineStep kOperatingModeSequence[] = {
    {ModeLine::Cbus3Low, 0}, {ModeLine::Cbus2Low, 500}, {ModeLine::Cbus2High, 0},
};

// Results are not examined: a line that did not switch shows up as a sensor
// that does not answer.
inline void RunModeLines(AdapterLink& link, FtHandle handle, std::span<const ModeLineStep> steps)
{
    for (const ModeLineStep& step : steps) {
        link.SetModeLines(handle, kAllCbusOutputs, step.change);
        if (step.pauseAfterMs > 0)
            link.clock().pause(step.pauseAfterMs);
    }
}

} // namespace kuvot
