#pragma once

#include "core/link/AdapterLink.h"
#include "core/link/CommandFrame.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace kuvot {

// Hears each cell value written or read back; used for the trace lines.
using CellTrace = std::function<void(std::uint8_t cell, std::uint8_t value)>;

// Sends the write frame and drops its echo; the sensor sends nothing back.
// Address bytes 254 and 255 are the read and command addresses: a cell
// beyond 253 is never sent, since the frame would start another command
// (0xEA there would put the sensor into its bootloader). False then.
bool WriteCell(AdapterLink& link, FtHandle handle, int cell, std::uint8_t value, AnswerBuffer& buffer);

// Reads one cell back: its value when exactly two equal bytes arrived.
std::optional<std::uint8_t> ReadCell(AdapterLink& link, FtHandle handle, std::uint8_t cell, AnswerBuffer& buffer);

// Writes a cell and reads it back: `value` when the sensor holds it, else -1.
// `trace` (may be empty) hears the value written and a consistent read-back.
int WriteCellVerified(AdapterLink& link, FtHandle handle, int cell, std::uint8_t value, AnswerBuffer& buffer,
                      const CellTrace& trace);

// All 256 cells in `buffer`; false when fewer arrived in time. Both queues
// are purged afterwards, so that a late rest of the dump cannot be taken for
// the next answer.
bool DumpCells(AdapterLink& link, FtHandle handle, AnswerBuffer& buffer);

// "Adr:23 -> 0x80 (128)".
QString CellLine(int cell, int value);

} // namespace kuvot
