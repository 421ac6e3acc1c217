#pragma once

#include "link/AdapterLink.h"
#include "link/CommandFrame.h"

namespace kuvot {

enum class GainCommandResult {
    LinkNotOpen,
    Accepted, // the sensor acknowledged with 0xEB and adjusts its potentiometers
    Refused,  // no answer byte, or another byte than 0xEB
};

// Starts the sensor's own gain adjustment; its one-byte acknowledgement
// (no checksum) is read into `buffer`.
GainCommandResult GainCommand(AdapterLink& link, FtHandle handle, AnswerBuffer& buffer);

} // namespace kuvot
