#pragma once

#include "core/link/AdapterLink.h"

#include <optional>
#include <string>

namespace kuvot::cli {

// Another process's adapter search opens every adapter for a moment to read
// its PortId; an adapter held that way is missing from the list or refuses
// to open. So the search and the open are tried again a few times before the
// adapter counts as missing. Without `wanted`, the only adapter attached is
// taken; `found` says how many the search found (several: none is opened).
struct OpenOutcome {
    FtHandle handle = 0;
    PortId portId = 0;
    int found = 0;
    int attempts = 0;
    std::string problem; // the driver's last sentence on why the open failed, or empty
};

OpenOutcome OpenAdapterRetrying(AdapterLink& link, std::optional<PortId> wanted);

} // namespace kuvot::cli
