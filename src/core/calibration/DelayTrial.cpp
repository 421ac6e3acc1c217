#include "core/calibration/DelayTrial.h"

#include "core/device/DeviceImage.h"
#include "core/link/Exchange.h"

namespace kuvot {

namespace {
// The sensor measures a few cycles with the new delay before it is read,
// and rests after the read before the next code.
constexpr int kBeforeReadMs = 500;
constexpr int kAfterReadMs = 500;

void Run(const std::function<void()>& hook)
{
    if (hook)
        hook();
}
} // namespace

std::array<DelayMeasurement, kDelayCodes> DelayTrial(AdapterLink& link, const std::function<FtHandle()>& handle,
                                                     AnswerBuffer& buffer, const DelayTrialHooks& hooks)
{
    std::array<DelayMeasurement, kDelayCodes> trial;
    for (int code = 0; code < kDelayCodes; ++code) {
        if (hooks.codeChosen)
            hooks.codeChosen(code);
        if (const FtHandle h = handle(); h != 0)
            SendFrame(link, h, MakeCellWrite(Field::ucWaitACQtime, TrialDelayByte(code)), buffer.data());
        Run(hooks.pending);
        link.clock().pause(kBeforeReadMs);
        if (hooks.readAll())
            trial[code] = PeakPairs(DecodeMeasurementBlock(buffer.data()));
        link.clock().pause(kAfterReadMs);
        Run(hooks.pending);
    }
    return trial;
}

} // namespace kuvot
