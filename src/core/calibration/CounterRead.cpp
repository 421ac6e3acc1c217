#include "core/calibration/CounterRead.h"

#include "core/link/Exchange.h"

namespace kuvot {

namespace {
// The sensor fetches the cell from its EEPROM before it answers.
constexpr int kCellFetchMs = 250;
} // namespace

std::optional<std::uint8_t> CounterRead(AdapterLink& link, FtHandle handle, std::uint8_t cell, AnswerBuffer& buffer)
{
    if (handle == 0)
        return std::nullopt;
    // With one data byte the checksum equals the value.
    const ExchangeResult r =
        Exchange(link, handle, MakeCellRead(cell), buffer.data(), AnswerLength::Cell, kCellFetchMs);
    if (!r.ok())
        return std::nullopt;
    return buffer[0];
}

CounterValues ReadCounters(AdapterLink& link, FtHandle handle, AnswerBuffer& buffer)
{
    CounterValues counts;
    for (std::size_t i = 0; i < counts.size(); ++i)
        if (const auto value = CounterRead(link, handle, kCounters[i].cell, buffer))
            counts[i] = *value;
    return counts;
}

} // namespace kuvot
