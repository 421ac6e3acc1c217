#pragma once

#include "core/link/AdapterLink.h"
#include "core/link/CommandFrame.h"

#include <QtGlobal>

#include <array>
#include <iterator>
#include <optional>

namespace kuvot {

// The counters in the order they are reported, each with its log line.
struct CounterRow {
    std::uint8_t cell;
    const char* line;
};

inline constexpr CounterRow kCounters[] = {
    {Cell::Updates, QT_TRANSLATE_NOOP("KUVOT", "Update: %d")},
    {Cell::UpperRefCalibrations, QT_TRANSLATE_NOOP("KUVOT", "Abgleich RefMax: %d")},
    {Cell::LowerRefCalibrations, QT_TRANSLATE_NOOP("KUVOT", "Abgleich RefMin: %d")},
    {Cell::GainCalibrations, QT_TRANSLATE_NOOP("KUVOT", "Abgleich Poti: %d")},
};

// Reads one counter cell (Cell::Updates ... Cell::GainCalibrations); the
// answer, value and checksum, is read into `buffer`. Empty when the link is
// not open or the answer is not exactly two equal bytes.
std::optional<std::uint8_t> CounterRead(AdapterLink& link, FtHandle handle, std::uint8_t cell, AnswerBuffer& buffer);

// Every counter, in the order of kCounters; one without a valid answer stays
// empty and the others are still asked.
using CounterValues = std::array<std::optional<int>, std::size(kCounters)>;
CounterValues ReadCounters(AdapterLink& link, FtHandle handle, AnswerBuffer& buffer);

} // namespace kuvot
