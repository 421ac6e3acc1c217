#pragma once

#include "core/calibration/DelayChoice.h"
#include "core/link/AdapterLink.h"
#include "core/link/CommandFrame.h"

#include <functional>

namespace kuvot {

// Where a caller joins the trial of the acquisition delays; each runs only
// when set, except `readAll`, which must be.
struct DelayTrialHooks {
    std::function<void(int code)> codeChosen; // before the code is sent (the window shows it)
    std::function<void()> pending;           // where the window lets pending events run
    std::function<bool()> readAll;           // true with a valid block in the buffer
};

// Sends each delay code for all channels, lets the sensor measure with it
// and reads the peak pairs; a code whose read-all failed has no measurement.
// `handle` is asked before each code; without an open link nothing is sent.
std::array<DelayMeasurement, kDelayCodes> DelayTrial(AdapterLink& link, const std::function<FtHandle()>& handle,
                                                     AnswerBuffer& buffer, const DelayTrialHooks& hooks);

// ucWaitACQtime with one code per channel.
constexpr std::uint8_t PackedDelays(const std::array<int, kChannels>& codes)
{
    return static_cast<std::uint8_t>(codes[0] | codes[1] << 2 | codes[2] << 4);
}

} // namespace kuvot
