/*
 * Writes the 24 parameter cells one frame each, waits for the sensor to store them, then asks
 * hooks.readBack whether the sensor now holds them. A pass with no handle, or with a failed
 * read-back, counts as failed. Three failed passes end the loop, and a successful one ends it at
 * once.
 */
#include "core/device/SendAllExchange.h"

#include "core/link/Exchange.h"

namespace kuvot {

namespace {
constexpr int kSendPasses = 3;
// The sensor stores the 24 cells in its EEPROM before it answers again.
constexpr int kAfterWritesMs = 450;

void Run(const std::function<void()>& hook)
{
    if (hook)
        hook();
}
} // namespace

SendAllOutcome SendAllExchange(AdapterLink& link, const std::function<FtHandle()>& handle, const DeviceImage& image,
                               AnswerBuffer& buffer, const SendAllHooks& hooks)
{
    SendAllOutcome outcome;
    while (!outcome.done && outcome.failedPasses < kSendPasses) {
        // The handle is requested again on every pass, so a change between passes takes effect.
        const FtHandle h = handle();
        if (h == 0) {
            ++outcome.failedPasses;
            continue;
        }
        Run(hooks.passStart);
        for (std::uint8_t cell = 0; cell < kDeviceImageSize; ++cell) {
            SendFrame(link, h, MakeCellWrite(cell, image[cell]), buffer.data());
            if (hooks.cellSent)
                hooks.cellSent(cell);
        }
        // The pause comes before afterWrites and the read-back, so both find the cells already
        // stored.
        link.clock().pause(kAfterWritesMs);
        Run(hooks.afterWrites);
        if (hooks.readBack())
            outcome.done = true;
        else
            ++outcome.failedPasses;
    }
    return outcome;
}

} // namespace kuvot
