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
        std::vector<AdapterEntry> adapters;
        outcome.found = link.EnumerateAdapters(kSearchLimit, adapters);
        if (!wanted && outcome.found > 1)
            return outcome;
        if (!wanted && outcome.found == 0)
            continue;
        outcome.portId = wanted ? *wanted : adapters.front().portId;
        outcome.handle = link.OpenAdapter(outcome.portId, kSensorBaud);
        if (outcome.handle != 0)
            return outcome;
    }
    return outcome;
}

} // namespace kuvot::cli
