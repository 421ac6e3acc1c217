#include "core/calibration/ReferenceExchange.h"

#include "core/link/Exchange.h"

namespace kuvot {

namespace {
// The sensor measures for about 300 ms before it answers.
constexpr int kMeasuringMs = 400;
// Stray bytes of a broken answer are dropped; the sensor gets time to
// settle before the next step talks to it.
constexpr int kSettleMs = 250;
constexpr std::uint8_t kStatusCalibrated = 0;
constexpr std::uint8_t kStatusTooClose = 1;
} // namespace

ReferenceOutcome ReferenceExchange(AdapterLink& link, FtHandle handle, std::uint8_t command, AnswerBuffer& buffer)
{
    if (handle == 0)
        return {ReferenceResult::LinkNotOpen};
    const ExchangeResult r =
        Exchange(link, handle, MakeCommand(command), buffer.data(), AnswerLength::Calibration, kMeasuringMs);
    if (!r.ok())
        return {ReferenceResult::TransmissionFault};
    const int value = HighFirst(buffer.data());
    switch (buffer[2]) {
    case kStatusCalibrated:
        return {ReferenceResult::Calibrated, value};
    case kStatusTooClose:
        return {ReferenceResult::DifferenceTooSmall, value};
    default:
        return {ReferenceResult::OtherStatus, value};
    }
}

void EndReferenceStep(AdapterLink& link, FtHandle handle)
{
    link.LinkPurge(handle);
    link.clock().pause(kSettleMs);
}

} // namespace kuvot
