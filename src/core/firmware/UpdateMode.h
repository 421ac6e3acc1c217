#pragma once

#include "core/link/AdapterLink.h"
#include "core/link/CommandFrame.h"

namespace kuvot {

// The sensor jumps into its bootloader after acknowledging the command and
// needs this long before it takes the connect byte.
constexpr int kIntoBootloaderMs = 333;

// Sends the update-mode command and reads its echo and the one-byte
// acknowledgement into `buffer`; what the acknowledgement read returned
// (without an answer byte the buffer still holds the echo).
int EnterUpdateMode(AdapterLink& link, FtHandle handle, AnswerBuffer& buffer);

} // namespace kuvot
