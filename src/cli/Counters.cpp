#include "cli/JsonOutput.h"
#include "cli/Subcommands.h"

#include "core/calibration/CounterRead.h"
#include "core/text/Fill.h"
#include "core/text/Translate.h"

#include <algorithm>

namespace kuvot::cli {

// As the window's list, but a counter without a valid answer fails the run:
// a script cannot tell a missing line from a counter it did not ask for.
ExitStatus Counters(const Run& run, Station* station)
{
    const CounterValues counts = ReadCounters(station->link(), station->handle(), station->buffer());
    const ExitStatus status =
        std::all_of(counts.begin(), counts.end(), [](const std::optional<int>& c) { return c.has_value(); })
            ? Success
            : NoAnswer;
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
