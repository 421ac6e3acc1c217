#pragma once

#include "link/AdapterLink.h"
#include "link/CommandFrame.h"

namespace kuvot {

enum class ReferenceResult {
    LinkNotOpen,
    TransmissionFault,  // fewer than 4 answer bytes, or a wrong checksum
    Calibrated,         // status 0: the value is the new reference
    DifferenceTooSmall, // status 1: the value is what the sensor measured
    OtherStatus,
};

struct ReferenceOutcome {
    ReferenceResult result = ReferenceResult::LinkNotOpen;
    int value = 0;
};

// Has the sensor measure one reference (Command::CalibrateRef0 or
// CalibrateRef1) and classifies its answer, read into `buffer`.
ReferenceOutcome ReferenceExchange(AdapterLink& link, FtHandle handle, std::uint8_t command, AnswerBuffer& buffer);

// Closes a reference step whatever its outcome, after the read-all that a
// success runs.
void EndReferenceStep(AdapterLink& link, FtHandle handle);

} // namespace kuvot
