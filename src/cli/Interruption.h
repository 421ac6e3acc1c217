#pragma once

#include <QString>

namespace kuvot::cli {

// SIGINT, SIGTERM and SIGHUP, once the sensor is about to be touched: the
// handler only notes the signal, and the run ends at the next point where no
// exchange is on the wire (see AdapterLink::setStopRequest), so the sensor
// is put back into its operating mode and the adapter closed as at any end.
// A second signal ends the program at once, for a person who will not wait.
void WatchInterruptions();

// Standard output can take no more (the reader of a pipe went away, the disk
// is full): the run ends as after a signal, noted as SIGPIPE, since the
// tool ignores that signal to get this far.
void NoteOutputLost();

// The signal that arrived, or 0.
int InterruptingSignal();
inline bool Interrupted()
{
    return InterruptingSignal() != 0;
}

// The exit status for it, as a shell reports a program the signal ended:
// 129 for SIGHUP, 130 for SIGINT, 141 for lost output, 143 for SIGTERM.
int InterruptedStatus();

// "SIGINT", "SIGTERM", "SIGHUP", "SIGPIPE".
QString SignalName();

} // namespace kuvot::cli
