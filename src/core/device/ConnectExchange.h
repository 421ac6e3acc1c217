#pragma once

#include "core/link/Exchange.h"

namespace kuvot {

// The sensor settles this long after the identify before it takes the next
// command, and again between the read-all and the version query.
inline constexpr int kBetweenConnectStepsMs = 250;

// Restarts the sensor in setup mode and drops what the switching left on
// the line.
void EnterSetupMode(AdapterLink& link, FtHandle handle);

// Restarts the sensor in its operating mode.
void EnterOperatingMode(AdapterLink& link, FtHandle handle);

// After a short settle, asks the sensor in setup mode who it is; the
// identity answer is read into `answer` (AnswerLength::Identity bytes).
ExchangeResult IdentifyExchange(AdapterLink& link, FtHandle handle, std::uint8_t* answer);

// Asks for the firmware and required manager versions (an identity answer
// into `answer`); the line is purged afterwards.
ExchangeResult VersionExchange(AdapterLink& link, FtHandle handle, std::uint8_t* answer);

} // namespace kuvot
