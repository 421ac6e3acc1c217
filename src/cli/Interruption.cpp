#include "cli/Interruption.h"

#include <csignal>

namespace kuvot::cli {

namespace {

constexpr int kWatched[] = {SIGINT, SIGTERM, SIGHUP};

volatile std::sig_atomic_t arrived = 0;

void Note(int signal)
{
    arrived = signal;
    // The next one is not waited for: sigaction is safe in a handler.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    for (const int watched : kWatched)
        sigaction(watched, &fallback, nullptr);
}

} // namespace

void WatchInterruptions()
{
    struct sigaction action {};
    action.sa_handler = Note;
    sigemptyset(&action.sa_mask);
    for (const int watched : kWatched)
        sigaddset(&action.sa_mask, watched);
    // Restarted calls: the driver's reads and writes finish as if nothing
    // happened, and the flag is looked at between exchanges.
    action.sa_flags = SA_RESTART;
    for (const int watched : kWatched)
        sigaction(watched, &action, nullptr);
}

void NoteOutputLost()
{
    if (arrived == 0)
        arrived = SIGPIPE;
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
    switch (arrived) {
    case SIGTERM:
        return QStringLiteral("SIGTERM");
    case SIGHUP:
        return QStringLiteral("SIGHUP");
    case SIGPIPE:
        return QStringLiteral("SIGPIPE");
    default:
        return QStringLiteral("SIGINT");
    }
}

} // namespace kuvot::cli
