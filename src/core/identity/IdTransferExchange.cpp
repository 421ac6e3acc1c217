/*
 * Stores a device ID, and optionally a TK factor, in the sensor's cells, checking each by reading
 * it back.
 */
#include "core/identity/IdTransferExchange.h"

#include "core/device/DeviceImage.h"
#include "core/identity/IdFile.h"

namespace kuvot {

IdTransferOutcome IdTransferExchange(AdapterLink& link, const std::function<FtHandle()>& handle, int id, int tk,
                                     AnswerBuffer& buffer, const CellTrace& trace,
                                     const std::function<void(bool held)>& idWritten)
{
    // Fetches the handle again for every cell. A 0 handle or a failed write gives -1, which never
    // equals a byte value.
    const auto writeVerified = [&](std::uint8_t cell, std::uint8_t value) {
        const FtHandle h = handle();
        if (h == 0)
            return -1;
        return WriteCellVerified(link, h, cell, value, buffer, trace);
    };
    const auto high = static_cast<std::uint8_t>(id >> 8);
    const auto low = static_cast<std::uint8_t>(id);
    IdTransferOutcome outcome;
    // The low byte is still written when the high byte failed. Both results are checked together.
    const int hi = writeVerified(Cell::IdHigh, high);
    const int lo = writeVerified(Cell::IdLow, low);
    outcome.idHeld = hi == high && lo == low;
    // The caller hears about the ID before the TK exchange starts.
    if (idWritten)
        idWritten(outcome.idHeld);
    if (tk != kNoTk) {
        // Only the low 8 bits of `tk` are sent and compared.
        const auto factor = static_cast<std::uint8_t>(tk);
        outcome.tkHeld = writeVerified(Field::ucTempKompFaktor, factor) == factor;
    }
    return outcome;
}

} // namespace kuvot
