/*
 * Sends the read-all request up to three times and calls the window's hooks at fixed points of
 * each attempt: after a full-length answer, after a valid check, and after the purge. It stops at
 * the first valid block and leaves it in the buffer.
 */
#include "core/device/ReadAllExchange.h"

#include "core/link/Exchange.h"

namespace kuvot {

namespace {
constexpr int kReadAttempts = 3;

void Run(const std::function<void()>& hook)
{
    if (hook)
        hook();
}
} // namespace

bool ReadAllExchange(AdapterLink& link, FtHandle handle, AnswerBuffer& buffer, const ReadAllHooks& hooks)
{
    std::uint8_t* const answer = buffer.data();
    for (int attempt = 0; attempt < kReadAttempts; ++attempt) {
        if (handle != 0)
            SendFrame(link, handle, MakeCommand(Command::ReadAll), answer);
        const int received = link.LinkRead(handle, answer, AnswerLength::ReadAll);
        if (received == AnswerLength::ReadAll)
            Run(hooks.fullAnswer);
        const bool valid = CheckAnswer(answer, received, AnswerLength::ReadAll) == AnswerStatus::Ok;
        if (valid)
            Run(hooks.validBlock);
        // The purge comes before the return, so a valid block also leaves the line empty.
        link.LinkPurge(handle);
        Run(hooks.attemptEnd);
        if (valid)
            return true;
    }
    return false;
}

} // namespace kuvot
