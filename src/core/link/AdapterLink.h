#pragma once

#include "core/link/Clock.h"
#include "core/link/FtdiDriver.h"
#include "core/link/PortId.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kuvot {

struct AdapterEntry {
    unsigned deviceIndex = 0;
    PortId portId = 0;
};

// Line settings every caller uses: the sensor speaks 2400 baud 8N1.
constexpr unsigned kSensorBaud = 2400;
constexpr unsigned kReadTimeoutMs = 1500;
constexpr std::uint8_t kAllCbusOutputs = 0x0F;

// Mode-line change bytes: high nibble selects the line, low nibble its level.
namespace ModeLine {
constexpr std::uint8_t Cbus3Low = 0x80;
constexpr std::uint8_t Cbus3High = 0x88;
constexpr std::uint8_t Cbus2Low = 0x40;
constexpr std::uint8_t Cbus2High = 0x44;
} // namespace ModeLine

// The program's thin layer over the adapter driver. Nothing here throws and
// nothing writes to the user: results are plain values.
class AdapterLink {
public:
    AdapterLink(FtdiDriver& driver, Clock& clock) : driver_(driver), clock_(clock) {}

    int EnumerateAdapters(int maxCount, std::vector<AdapterEntry>& list);
    int ReadPortId(unsigned deviceIndex, PortId& portId);
    FtHandle OpenAdapter(PortId portId, unsigned baud);
    // What the driver said about the adapter the last OpenAdapter chose: why
    // its open failed, or what is wrong with it though it opened. Empty when
    // there was nothing to say or no adapter had that PortId; what the search
    // met on the other adapters is never here.
    const std::string& OpenProblem() const { return openProblem_; }
    // Opens the adapter unless `link` is already open; `opened` hears whether
    // the attempt worked (the window colours its adapter selector by it).
    void EnsureLinkOpen(FtHandle& link, PortId portId, unsigned baud,
                        const std::function<void(bool opened)>& opened);
    int CloseAdapter(FtHandle handle);
    int LinkWrite(FtHandle handle, const std::uint8_t* bytes, unsigned n);
    int LinkRead(FtHandle handle, std::uint8_t* buffer, unsigned n);
    void LinkPurge(FtHandle handle);
    int SetModeLines(FtHandle handle, std::uint8_t direction, std::uint8_t change);

    Clock& clock() { return clock_; }

    // Once `stop` answers true, no further exchange starts: every later write
    // is refused (-1) and every read after it returns nothing at once, so each
    // operation unwinds as if the sensor were silent. The exchange already on
    // the wire is read to its end first. Mode lines, open and close go on as
    // ever, so the sensor can still be put back into its operating mode.
    void setStopRequest(std::function<bool()> stop) { stop_ = std::move(stop); }
    bool stopped() const { return stopped_; }

private:
    int PortIdOfOpenDevice(FtHandle handle, PortId& portId);

    FtdiDriver& driver_;
    Clock& clock_;
    std::string openProblem_;
    std::function<bool()> stop_;
    bool stopped_ = false;
};

} // namespace kuvot
