#pragma once

#include "core/link/AdapterLink.h"
#include "core/link/CommandFrame.h"

#include <QtGlobal>

#include <functional>

namespace kuvot {

// A potentiometer at either end has no room left to adjust.
constexpr int kLowestPoti = 0;
constexpr int kHighestPoti = 128;

inline constexpr const char* kPotiLowestLines[] = {
    QT_TRANSLATE_NOOP("KUVOT", "Poti0, niedrigster Wert erreicht !"),
    QT_TRANSLATE_NOOP("KUVOT", "Poti1, niedrigster Wert erreicht !"),
    QT_TRANSLATE_NOOP("KUVOT", "Poti2, niedrigster Wert erreicht !"),
};
inline constexpr const char* kPotiHighestLines[] = {
    QT_TRANSLATE_NOOP("KUVOT", "Poti0, höchster Wert erreicht !"),
    QT_TRANSLATE_NOOP("KUVOT", "Poti1, höchster Wert erreicht !"),
    QT_TRANSLATE_NOOP("KUVOT", "Poti2, höchster Wert erreicht !"),
};

enum class GainCommandResult {
    LinkNotOpen,
    Accepted, // the sensor acknowledged with 0xEB and adjusts its potentiometers
    Refused,  // no answer byte, or another byte than 0xEB
};

// Starts the sensor's own gain adjustment; its one-byte acknowledgement
// (no checksum) is read into `buffer`.
GainCommandResult GainCommand(AdapterLink& link, FtHandle handle, AnswerBuffer& buffer);

// The steps after the gain command, run whatever came of it.
struct GainFollowUpSteps {
    std::function<void()> adjusted;   // the sensor has finished adjusting
    std::function<void()> references; // both references taken anew
    std::function<void()> reconnect;  // the sensor restarted, showing what it holds
};

// Waits for the adjustment, takes the references, and reconnects once the
// sensor has stored the new positions.
void GainFollowUp(Clock& clock, const GainFollowUpSteps& steps);

} // namespace kuvot
