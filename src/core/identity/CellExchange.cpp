#include "core/identity/CellExchange.h"

#include "core/link/Exchange.h"
#include "core/text/Fill.h"

namespace kuvot {

namespace {
// The sensor is deaf while it stores a cell in its EEPROM (milliseconds);
// the read-back waits well beyond that.
constexpr int kAfterWriteMs = 333;
// The two answer bytes take 8 ms on the line; the wait leaves room for a
// slow sensor before the read's own time-out starts.
constexpr int kBeforeCellAnswerMs = 250;
// The dump takes 1.07 s on the line; the read's 1500 ms time-out starts
// after this pause, so the whole dump fits.
constexpr int kBeforeDumpMs = 250;
} // namespace

bool WriteCell(AdapterLink& link, FtHandle handle, int cell, std::uint8_t value, AnswerBuffer& buffer)
{
    if (cell < 0 || cell > kHighestWritableCell)
        return false;
    SendFrame(link, handle, MakeCellWrite(static_cast<std::uint8_t>(cell), value), buffer.data());
    return true;
}

std::optional<std::uint8_t> ReadCell(AdapterLink& link, FtHandle handle, std::uint8_t cell, AnswerBuffer& buffer)
{
    // The answer's checksum over its one data byte is that byte again.
    const ExchangeResult result =
        Exchange(link, handle, MakeCellRead(cell), buffer.data(), AnswerLength::Cell, kBeforeCellAnswerMs);
    if (!result.ok())
        return std::nullopt;
    return buffer[0];
}

int WriteCellVerified(AdapterLink& link, FtHandle handle, int cell, std::uint8_t value, AnswerBuffer& buffer,
                      const CellTrace& trace)
{
    if (!WriteCell(link, handle, cell, value, buffer))
        return -1;
    const auto address = static_cast<std::uint8_t>(cell);
    if (trace)
        trace(address, value);
    link.clock().pause(kAfterWriteMs);
    const std::optional<std::uint8_t> read = ReadCell(link, handle, address, buffer);
    if (!read)
        return -1;
    if (trace)
        trace(address, *read);
    return *read == value ? value : -1;
}

bool DumpCells(AdapterLink& link, FtHandle handle, AnswerBuffer& buffer)
{
    const ExchangeResult result = Exchange(link, handle, MakeCommand(Command::DumpCells), buffer.data(),
                                           AnswerLength::Dump, kBeforeDumpMs, false);
    link.LinkPurge(handle);
    return result.ok();
}

QString CellLine(int cell, int value)
{
    return Fill(QStringLiteral("Adr:%d -> 0x%02X (%d)"), {cell, value, value});
}

} // namespace kuvot
