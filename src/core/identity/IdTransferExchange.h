#pragma once

#include "core/identity/CellExchange.h"

namespace kuvot {

struct IdTransferOutcome {
    bool idHeld = false; // both ID cells read back as written
    bool tkHeld = false; // the TK read back as written; false when none was sent
};

// Writes `id` into cells 200-201 (high byte first) and, unless `tk` is
// kNoTk, the TK into ucTempKompFaktor, each cell read back. `handle` is
// asked before every cell, so that a caller can open the link on demand;
// a 0 handle fails that cell. `idWritten` (may be empty) hears whether the
// ID held before the TK is sent.
IdTransferOutcome IdTransferExchange(AdapterLink& link, const std::function<FtHandle()>& handle, int id, int tk,
                                     AnswerBuffer& buffer, const CellTrace& trace,
                                     const std::function<void(bool held)>& idWritten = {});

} // namespace kuvot
