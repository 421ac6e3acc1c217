/*
 * Finds, opens, drives and closes the sensor's adapters through the driver. Each adapter is
 * identified by a PortId. EnumerateAdapters opens every device briefly and derives its PortId from
 * two EEPROM words. OpenAdapter picks the adapter whose PortId matches and sets up the line.
 * Writes and reads share the latched stop flag, and CloseAdapter drains the transmit queue first.
 */
#include "core/link/AdapterLink.h"

namespace kuvot {

namespace {
// The two EEPROM words that ComputePortId combines into the PortId.
constexpr unsigned kPortIdWordHigh = 67;
constexpr unsigned kPortIdWordLow = 68;
// Lets the last bytes leave the adapter before the handle goes away.
constexpr int kCloseSettleMs = 150;
// A transmit queue that never reports empty (a stalled chip) must not hang
// the window: the largest supported chip's whole 512-byte buffer leaves in
// about 2.1 s at 2400 baud.
constexpr int kDrainLimitMs = 3000;
// The number of adapters OpenAdapter searches through.
constexpr int kOpenSearchLimit = 20;
} // namespace

// Returns the first failing driver status; `portId` is then left unchanged.
int AdapterLink::PortIdOfOpenDevice(FtHandle handle, PortId& portId)
{
    std::uint16_t w1 = 0;
    std::uint16_t w2 = 0;
    if (int status = driver_.readEE(handle, kPortIdWordHigh, w1); status != FtOk)
        return status;
    if (int status = driver_.readEE(handle, kPortIdWordLow, w2); status != FtOk)
        return status;
    portId = ComputePortId(w1, w2);
    return FtOk;
}

// Only FT232R and FT-X chips are read. The device is closed again whether or not the read worked.
int AdapterLink::ReadPortId(unsigned deviceIndex, PortId& portId)
{
    FtDeviceInfo info;
    if (int status = driver_.getDeviceInfoDetail(deviceIndex, info); status != FtOk)
        return status;
    if (info.type != FtChipFt232R && info.type != FtChipFtX)
        return FtUnsupportedType;
    FtHandle handle = 0;
    if (int status = driver_.open(deviceIndex, handle); status != FtOk)
        return status;
    const int status = PortIdOfOpenDevice(handle, portId);
    driver_.close(handle);
    return status;
}

// A failed device list counts as no devices. Devices whose PortId cannot be read are skipped, so
// the indices in `list` can have gaps.
int AdapterLink::EnumerateAdapters(int maxCount, std::vector<AdapterEntry>& list)
{
    list.clear();
    unsigned count = 0;
    if (driver_.createDeviceInfoList(count) != FtOk)
        count = 0;
    for (unsigned index = 0; index < count && static_cast<int>(list.size()) < maxCount; ++index) {
        PortId id = 0;
        if (ReadPortId(index, id) == FtOk)
            list.push_back({index, id});
    }
    return static_cast<int>(list.size());
}

// Takes the first adapter with the matching PortId. `openProblem_` is taken from the driver even
// when the open succeeds.
FtHandle AdapterLink::OpenAdapter(PortId portId, unsigned baud)
{
    openProblem_.clear();
    std::vector<AdapterEntry> list;
    EnumerateAdapters(kOpenSearchLimit, list);
    for (const AdapterEntry& entry : list) {
        if (entry.portId != portId)
            continue;
        FtHandle handle = 0;
        const int status = driver_.open(entry.deviceIndex, handle);
        openProblem_ = driver_.lastProblem();
        if (status != FtOk)
            return 0;
        driver_.setBaudRate(handle, baud);
        driver_.setDataCharacteristics(handle, 8, 0, 0);
        driver_.setFlowControl(handle, 0, 0, 0);
        driver_.setTimeouts(handle, kReadTimeoutMs, 0);
        return handle;
    }
    return 0;
}

void AdapterLink::EnsureLinkOpen(FtHandle& link, PortId portId, unsigned baud,
                                 const std::function<void(bool)>& opened)
{
    // A nonzero handle counts as open, and `opened` is not called then.
    if (link != 0)
        return;
    link = OpenAdapter(portId, baud);
    if (opened)
        opened(link != 0);
}

int AdapterLink::CloseAdapter(FtHandle handle)
{
    // Polls until the transmit queue is empty, the status call fails or 3 s have passed.
    const Clock::Time giveUp = clock_.now() + std::chrono::milliseconds(kDrainLimitMs);
    for (;;) {
        unsigned rx = 0, tx = 0, events = 0;
        if (driver_.getStatus(handle, rx, tx, events) != FtOk || tx == 0 || clock_.now() >= giveUp)
            break;
        clock_.idle();
    }
    clock_.pause(kCloseSettleMs);
    return driver_.close(handle);
}

int AdapterLink::LinkWrite(FtHandle handle, const std::uint8_t* bytes, unsigned n)
{
    // The stop request is asked only here, before a write. Once true it stays latched, since
    // nothing resets `stopped_`.
    if (!stopped_ && stop_ && stop_())
        stopped_ = true;
    if (stopped_)
        return -1;
    unsigned written = 0;
    int result = 0;
    if (driver_.write(handle, bytes, n, written) != FtOk)
        result = -1;
    // A short write gives -2, even when the driver also reported failure.
    if (written != n)
        result = -2;
    return result;
}

int AdapterLink::LinkRead(FtHandle handle, std::uint8_t* buffer, unsigned n)
{
    // After a stop, reads return 0 bytes without touching the driver.
    if (stopped_)
        return 0;
    unsigned received = 0;
    if (driver_.read(handle, buffer, n, received) != FtOk)
        return -1;
    return static_cast<int>(received);
}

void AdapterLink::LinkPurge(FtHandle handle)
{
    driver_.purge(handle, kPurgeRx | kPurgeTx);
}

// The high nibble of `change` picks the lines and its low nibble gives their new levels; the other
// lines keep their current levels. Cbus3High (0x88) sets bit 3 and Cbus3Low (0x80) clears it. With
// direction 0x0F and levels 0x8 the mask is 0xF8.
int AdapterLink::SetModeLines(FtHandle handle, std::uint8_t direction, std::uint8_t change)
{
    std::uint8_t levels = 0;
    if (driver_.getBitMode(handle, levels) != FtOk)
        return -1;
    const std::uint8_t selected = change >> 4;
    levels = static_cast<std::uint8_t>((levels & ~selected) | (change & selected));
    const auto mask = static_cast<std::uint8_t>((direction << 4) | (levels & 0x0F));
    return driver_.setBitMode(handle, mask, kBitModeCbus) == FtOk ? 0 : -1;
}

} // namespace kuvot
