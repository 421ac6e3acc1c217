#include "cli/Subcommands.h"

#include "core/identity/CellExchange.h"
#include "core/text/Fill.h"
#include "core/text/Translate.h"

namespace kuvot::cli {

ExitStatus Dump(const Run& run, Station* station)
{
    if (!DumpCells(station->link(), station->handle(), station->buffer()))
        return station->noAnswer();
    for (int cell = 0; cell < AnswerLength::Dump; ++cell)
        run.console.result(CellLine(cell, station->buffer()[cell]));
    return Success;
}

ExitStatus Peek(const Run& run, Station* station)
{
    const int cell = *NumberIn(run.options.arguments[0], 0, 255);
    const auto value = ReadCell(station->link(), station->handle(), static_cast<std::uint8_t>(cell), station->buffer());
    if (!value)
        return station->noAnswer();
    run.console.result(CellLine(cell, *value));
    return Success;
}

// Unlike the service window's write, the cell is read back: a script learns
// whether the sensor took the value.
ExitStatus Poke(const Run& run, Station* station)
{
    const int cell = *NumberIn(run.options.arguments[0], 0, kHighestWritableCell);
    const int value = *NumberIn(run.options.arguments[1], 0, 255);
    const int held = WriteCellVerified(station->link(), station->handle(), cell, static_cast<std::uint8_t>(value),
                                       station->buffer(), {});
    if (station->link().stopped())
        return NoAnswer;
    if (held != value) {
        run.console.message(Fill(T("Zelle %d hält den Wert %d nicht."), {cell, value}));
        return VerificationFailed;
    }
    run.console.result(CellLine(cell, value));
    return Success;
}

} // namespace kuvot::cli
