#include "cli/OpenRetry.h"

namespace kuvot::cli {

namespace {
constexpr int kOpenAttempts = 5;
// A search holds an adapter for two EEPROM reads; this outlasts several.
constexpr int kBetweenAttemptsMs = 200;
constexpr int kSearchLimit = 50;
} // namespace

OpenOutcome OpenAdapterRetrying(AdapterLink& link, std::optional<PortId> wanted)
{
    OpenOutcome outcome;
    while (outcome.attempts < kOpenAttempts) {
        if (outcome.attempts++ > 0)
            link.clock().pause(kBetweenAttemptsMs);
        if (wanted) {
            outcome.portId = *wanted;
        } else {
            // Only without a choice: the open searches as well, and every
            // search holds the other stations' adapters for a moment.
            std::vector<AdapterEntry> adapters;
            outcome.found = link.EnumerateAdapters(kSearchLimit, adapters);
            if (outcome.found > 1)
                return outcome;
            if (outcome.found == 0)
                continue;
            outcome.portId = adapters.front().portId;
        }
        outcome.handle = link.OpenAdapter(outcome.portId, kSensorBaud);
        // Later attempts may not even find the adapter; the reason stays.
        if (!link.OpenProblem().empty())
            outcome.problem = link.OpenProblem();
        if (outcome.handle != 0)
            return outcome;
    }
    return outcome;
}

} // namespace kuvot::cli
