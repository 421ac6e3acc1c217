#pragma once

#include <QString>

namespace kuvot::cli {

// SIGINT and SIGTERM, once the sensor is about to be touched: the handler
// only notes the signal, and the run ends at the next point where no
// exchange is on the wire (see AdapterLink::setStopRequest), so the sensor
// is put back into its operating mode and the adapter closed as at any end.
void WatchInterruptions();

// The signal that arrived, or 0.
int InterruptingSignal();
inline bool Interrupted()
{
    return InterruptingSignal() != 0;
}

// The exit status for it, as a shell reports a program the signal ended:
// 130 for SIGINT, 143 for SIGTERM.
int InterruptedStatus();

// "SIGINT", "SIGTERM".
QString SignalName();

} // namespace kuvot::cli
