/*
 * Runs the single steps of connecting: switching the sensor's mode through the CBUS line
 * sequences, then the identify and version exchanges, each reading a fixed-length identity answer.
 * Identify expects the sensor already in setup mode.
 */
#include "core/device/ConnectExchange.h"

#include "core/device/ModeLines.h"

namespace kuvot {

namespace {
// The sensor needs a moment after the purge before it takes a frame.
constexpr int kBeforeIdentifyMs = 50;
} // namespace

void EnterSetupMode(AdapterLink& link, FtHandle handle)
{
    RunModeLines(link, handle, kSetupModeSequence);
    link.LinkPurge(handle);
}

void EnterOperatingMode(AdapterLink& link, FtHandle handle)
{
    RunModeLines(link, handle, kOperatingModeSequence);
}

ExchangeResult IdentifyExchange(AdapterLink& link, FtHandle handle, std::uint8_t* answer)
{
    link.clock().pause(kBeforeIdentifyMs);
    return Exchange(link, handle, MakeCommand(Command::Identify), answer, AnswerLength::Identity);
}

ExchangeResult VersionExchange(AdapterLink& link, FtHandle handle, std::uint8_t* answer)
{
    const ExchangeResult result =
        Exchange(link, handle, MakeCommand(Command::VersionQuery), answer, AnswerLength::Identity);
    // The purge runs whether the exchange succeeded or not, and only then is the result handed
    // back.
    link.LinkPurge(handle);
    return result;
}

} // namespace kuvot
