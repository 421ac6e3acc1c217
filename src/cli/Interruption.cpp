#include "cli/Interruption.h"

#include <csignal>

namespace kuvot::cli {

namespace {

volatile std::sig_atomic_t arrived = 0;

void Note(int signal)
{
    arrived = signal;
}

} // namespace

void WatchInterruptions()
{
    struct sigaction action {};
    action.sa_handler = Note;
    sigemptyset(&action.sa_mask);
    // Restarted calls: the driver's reads and writes finish as if nothing
    // happened, and the flag is looked at between exchanges.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int InterruptingSignal()
{
    return arrived;
}

int InterruptedStatus()
{
    return 128 + arrived;
}

QString SignalName()
{
    return arrived == SIGTERM ? QStringLiteral("SIGTERM") : QStringLiteral("SIGINT");
}

} // namespace kuvot::cli
