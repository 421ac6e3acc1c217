#include "cli/Subcommands.h"

#include "core/calibration/CounterRead.h"
#include "core/text/Fill.h"
#include "core/text/Translate.h"

namespace kuvot::cli {

// As the window's list, but a counter without a valid answer fails the run:
// a script cannot tell a missing line from a counter it did not ask for.
ExitStatus Counters(const Run& run, Station* station)
{
    ExitStatus status = Success;
    for (const CounterRow& row : kCounters) {
        if (const auto value = CounterRead(station->link(), station->handle(), row.cell, station->buffer()))
            run.console.result(Fill(T(row.line), {*value}));
        else
            status = NoAnswer;
    }
    if (status != Success)
        station->noAnswer();
    return status;
}

} // namespace kuvot::cli
