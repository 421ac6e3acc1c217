#pragma once

#include "core/link/AdapterLink.h"
#include "core/link/CommandFrame.h"

#include <functional>

namespace kuvot {

// Where the window joins a read-all: each runs only when set.
struct ReadAllHooks {
    std::function<void()> fullAnswer; // an answer of full length, before its check
    std::function<void()> validBlock; // the valid block, before the purge
    std::function<void()> attemptEnd; // after each attempt's purge
};

// Up to three read-all requests until one brings a valid measurement block
// into `buffer`; the line is purged after each. Without an open link nothing
// is sent and every attempt fails. True when a valid block arrived.
bool ReadAllExchange(AdapterLink& link, FtHandle handle, AnswerBuffer& buffer, const ReadAllHooks& hooks = {});

} // namespace kuvot
