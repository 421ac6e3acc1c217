#include "cli/JsonOutput.h"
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
    std::array<std::optional<int>, std::size(kCounters)> counts;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        if (const auto value = CounterRead(station->link(), station->handle(), kCounters[i].cell, station->buffer()))
            counts[i] = *value;
        else
            status = NoAnswer;
    }
    if (run.options.has("--json")) {
        QJsonObject document = JsonDocument("counters", station->portId());
        document.insert("counters", CountersJson(counts));
        PrintJson(run.console, document);
    } else {
        for (std::size_t i = 0; i < counts.size(); ++i)
            if (counts[i])
                run.console.result(Fill(T(kCounters[i].line), {*counts[i]}));
    }
    if (status != Success)
        station->noAnswer();
    return status;
}

} // namespace kuvot::cli
