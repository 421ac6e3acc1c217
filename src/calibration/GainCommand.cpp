#include "calibration/GainCommand.h"

#include "link/Exchange.h"

namespace kuvot {

namespace {
// The sensor acknowledges once it has started, about 300 ms after the command.
constexpr int kAcknowledgeMs = 400;
} // namespace

GainCommandResult GainCommand(AdapterLink& link, FtHandle handle, AnswerBuffer& buffer)
{
    if (handle == 0)
        return GainCommandResult::LinkNotOpen;
    const ExchangeResult r = Exchange(link, handle, MakeCommand(Command::CalibrateGain), buffer.data(),
                                      AnswerLength::Acknowledge, kAcknowledgeMs, false);
    return r.ok() && buffer[0] == Command::CalibrateGain ? GainCommandResult::Accepted : GainCommandResult::Refused;
}

} // namespace kuvot
