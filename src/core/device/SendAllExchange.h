#pragma once

#include "core/device/DeviceImage.h"
#include "core/link/AdapterLink.h"

#include <functional>

namespace kuvot {

// Where a caller joins send-all; each runs only when set, except `readBack`,
// which must be.
struct SendAllHooks {
    std::function<void()> passStart;       // before a pass's writes (the window takes its editors here)
    std::function<void(int cell)> cellSent; // after each cell's frame
    std::function<void()> afterWrites;     // after the pause in which the sensor stores the cells
    std::function<bool()> readBack;        // the verifying read-all: true when it answered validly
};

struct SendAllOutcome {
    bool done = false; // a pass was followed by a valid read-back
    int failedPasses = 0;
};

// Up to three passes, each writing cells 0-23 of `image` and reading back,
// until a read-back answers. `handle` is asked before each pass; a pass
// without an open link sends nothing and fails.
SendAllOutcome SendAllExchange(AdapterLink& link, const std::function<FtHandle()>& handle, const DeviceImage& image,
                               AnswerBuffer& buffer, const SendAllHooks& hooks);

} // namespace kuvot
