#include "core/calibration/GainCommand.h"

#include "core/link/Exchange.h"

namespace kuvot {

namespace {
// The sensor acknowledges once it has started, about 300 ms after the command.
constexpr int kAcknowledgeMs = 400;
// The sensor goes on adjusting its potentiometers after the acknowledgement.
constexpr int kGainAdjustingMs = 800;
// The sensor stores the new positions before the reconnect switches it off.
constexpr int kGainBeforeReconnectMs = 500;
} // namespace

GainCommandResult GainCommand(AdapterLink& link, FtHandle handle, AnswerBuffer& buffer)
{
    if (handle == 0)
        return GainCommandResult::LinkNotOpen;
    const ExchangeResult r = Exchange(link, handle, MakeCommand(Command::CalibrateGain), buffer.data(),
                                      AnswerLength::Acknowledge, kAcknowledgeMs, false);
    return r.ok() && buffer[0] == Command::CalibrateGain ? GainCommandResult::Accepted : GainCommandResult::Refused;
}

void GainFollowUp(Clock& clock, const GainFollowUpSteps& steps)
{
    clock.pause(kGainAdjustingMs);
    steps.adjusted();
    steps.references();
    clock.pause(kGainBeforeReconnectMs);
    steps.reconnect();
}

} // namespace kuvot
