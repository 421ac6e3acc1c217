#pragma once

#include "core/link/AdapterLink.h"
#include "core/link/CommandFrame.h"

#include <QtGlobal>

namespace kuvot {

// What tells the lower reference step from the upper one.
struct ReferenceStep {
    const char* question;
    const char* startLine;
    std::uint8_t command;
    const char* tooCloseLine; // status 1, with the value the sensor measured
};

inline constexpr ReferenceStep kLowerStep{
    QT_TRANSLATE_NOOP("KUVOT", "ACHTUNG:\nAbgleich für unteren Referenzwert ausführen?\n"),
    QT_TRANSLATE_NOOP("KUVOT", "-> Abgleich für unteren Referenzwert wird ausgeführt !"),
    Command::CalibrateRef0,
    QT_TRANSLATE_NOOP("KUVOT", "FEHLER: Differenz zu Referenz Max zu klein -> %d"),
};

inline constexpr ReferenceStep kUpperStep{
    QT_TRANSLATE_NOOP("KUVOT", "ACHTUNG:\nAbgleich für oberen Referenzwert ausführen?\n"),
    QT_TRANSLATE_NOOP("KUVOT", "-> Abgleich für oberen Referenzwert wird ausgeführt !"),
    Command::CalibrateRef1,
    QT_TRANSLATE_NOOP("KUVOT", "FEHLER: Differenz zu Referenz Min zu klein -> %d"),
};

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
