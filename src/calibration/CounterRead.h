#pragma once

#include "link/AdapterLink.h"
#include "link/CommandFrame.h"

#include <optional>

namespace kuvot {

// Reads one counter cell (Cell::Updates ... Cell::GainCalibrations); the
// answer, value and checksum, is read into `buffer`. Empty when the link is
// not open or the answer is not exactly two equal bytes.
std::optional<std::uint8_t> CounterRead(AdapterLink& link, FtHandle handle, std::uint8_t cell, AnswerBuffer& buffer);

} // namespace kuvot
