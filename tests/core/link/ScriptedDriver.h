/*
 * Implements FtdiDriver from a script of public fields that a test fills in, and logs each call as
 * text stamped with the clock's current virtual time. Devices are addressed by list index, and
 * open hands out handle 100 + index; readEE maps that handle back to its ScriptedDevice. The other
 * calls ignore the handle and return one shared status per kind of call. getStatus alone consumes
 * a queue of answers. A test reads calls through callNames or callsStartingWith to check both the
 * order of calls and the pauses between them.
 */
#pragma once

#include "core/link/Clock.h"
#include "core/link/FtdiDriver.h"

#include <deque>
#include <string>
#include <vector>

namespace kuvot::test {

// An adapter as the driver lists it, with the statuses its calls give.
struct ScriptedDevice {
    // A default device is an FT232R whose calls all succeed and whose EEPROM words 67 and 68 read
    // as 0.
    unsigned type = FtChipFt232R;
    std::uint16_t word67 = 0;
    std::uint16_t word68 = 0;
    // infoStatus fails getDeviceInfoDetail, openStatus fails open, and word68Status fails only the
    // read of word 68.
    int infoStatus = FtOk;
    int openStatus = FtOk;
    int word68Status = FtOk;
};

// Answers of one getStatus call.
struct ScriptedStatus {
    int status = FtOk;
    unsigned txQueue = 0;
};

// A driver that answers from a script and writes down every call it gets,
// with the virtual time of the call, so that a test sees order and pauses.
class ScriptedDriver : public FtdiDriver {
public:
    struct Call {
        std::string what;
        Clock::Time at;
    };

    explicit ScriptedDriver(const Clock& clock) : clock_(clock) {}

    std::vector<ScriptedDevice> devices;
    int listStatus = FtOk;
    int closeStatus = FtOk;
    // One status serves setBaudRate, setDataCharacteristics, setFlowControl and setTimeouts alike.
    int configureStatus = FtOk;
    int writeStatus = FtOk;
    // Count the write reports; negative leaves the caller's variable alone.
    int writeCount = -1;
    int readStatus = FtOk;
    // readBytes is never consumed: each read copies up to length bytes from its start, so the next
    // read offers the same bytes again.
    std::vector<std::uint8_t> readBytes; // what arrives before the time-out
    // Entries are taken front first. Once the queue is empty, every getStatus returns FtOk with an
    // empty transmit queue.
    std::deque<ScriptedStatus> statuses; // afterwards: success, queue empty
    int getBitModeStatus = FtOk;
    // Handed out by getBitMode only while getBitModeStatus is FtOk.
    std::uint8_t pins = 0;
    int setBitModeStatus = FtOk;
    int purgeStatus = FtOk;

    std::vector<Call> calls;

    // Calls whose description starts with `prefix`, in order.
    std::vector<std::string> callsStartingWith(const std::string& prefix) const
    {
        std::vector<std::string> found;
        for (const Call& call : calls)
            if (call.what.rfind(prefix, 0) == 0)
                found.push_back(call.what);
        return found;
    }
    std::vector<std::string> callNames() const
    {
        std::vector<std::string> names;
        for (const Call& call : calls)
            names.push_back(call.what);
        return names;
    }

    // Device 0 gets handle 100, so no device is ever given the handle 0.
    static FtHandle handleOf(unsigned index) { return 100 + index; }

    int createDeviceInfoList(unsigned& count) override
    {
        note("createDeviceInfoList");
        // A failed listing reports a count of 0.
        count = listStatus == FtOk ? static_cast<unsigned>(devices.size()) : 0;
        return listStatus;
    }
    int getDeviceInfoDetail(unsigned index, FtDeviceInfo& info) override
    {
        note("getDeviceInfoDetail " + std::to_string(index));
        // The index is checked before infoStatus, so an index past the list always gives
        // FtDeviceNotFound.
        if (index >= devices.size())
            return FtDeviceNotFound;
        if (devices[index].infoStatus != FtOk)
            return devices[index].infoStatus;
        info.type = devices[index].type;
        return FtOk;
    }
    int open(unsigned index, FtHandle& handle) override
    {
        note("open " + std::to_string(index));
        if (index >= devices.size())
            return FtDeviceNotFound;
        if (devices[index].openStatus != FtOk)
            return devices[index].openStatus;
        handle = handleOf(index);
        return FtOk;
    }
    int close(FtHandle handle) override
    {
        note("close " + std::to_string(handle));
        return closeStatus;
    }
    int readEE(FtHandle handle, unsigned wordAddress, std::uint16_t& value) override
    {
        note("readEE " + std::to_string(handle) + " " + std::to_string(wordAddress));
        // at() throws std::out_of_range for a handle whose offset lies beyond the device list.
        const ScriptedDevice& device = devices.at(handle - handleOf(0));
        // Word 67 always succeeds. Word 68 succeeds unless word68Status is set, and any other
        // address gives FtInvalidParameter.
        if (wordAddress == 67) {
            value = device.word67;
            return FtOk;
        }
        if (wordAddress == 68 && device.word68Status == FtOk) {
            value = device.word68;
            return FtOk;
        }
        return wordAddress == 68 ? device.word68Status : FtInvalidParameter;
    }
    int setBaudRate(FtHandle, unsigned baud) override
    {
        note("setBaudRate " + std::to_string(baud));
        return configureStatus;
    }
    int setDataCharacteristics(FtHandle, std::uint8_t wordLength, std::uint8_t stopBits,
                               std::uint8_t parity) override
    {
        note("setDataCharacteristics " + std::to_string(wordLength) + " " + std::to_string(stopBits) + " " +
             std::to_string(parity));
        return configureStatus;
    }
    int setFlowControl(FtHandle, std::uint16_t flow, std::uint8_t xon, std::uint8_t xoff) override
    {
        note("setFlowControl " + std::to_string(flow) + " " + std::to_string(xon) + " " + std::to_string(xoff));
        return configureStatus;
    }
    int setTimeouts(FtHandle, unsigned readMs, unsigned writeMs) override
    {
        note("setTimeouts " + std::to_string(readMs) + " " + std::to_string(writeMs));
        return configureStatus;
    }
    int write(FtHandle, const std::uint8_t*, unsigned length, unsigned& written) override
    {
        note("write " + std::to_string(length));
        if (writeCount >= 0)
            written = static_cast<unsigned>(writeCount);
        return writeStatus;
    }
    int read(FtHandle, std::uint8_t* buffer, unsigned length, unsigned& received) override
    {
        note("read " + std::to_string(length));
        // received is cleared before copying, so it is 0 when readBytes is empty.
        received = 0;
        for (; received < length && received < readBytes.size(); ++received)
            buffer[received] = readBytes[received];
        return readStatus;
    }
    int getStatus(FtHandle, unsigned& rxQueue, unsigned& txQueue, unsigned& events) override
    {
        note("getStatus");
        ScriptedStatus next;
        if (!statuses.empty()) {
            next = statuses.front();
            statuses.pop_front();
        }
        // Only the transmit queue is scripted; the receive count and the events are always 0.
        rxQueue = events = 0;
        txQueue = next.txQueue;
        return next.status;
    }
    int purge(FtHandle, unsigned mask) override
    {
        note("purge " + std::to_string(mask));
        return purgeStatus;
    }
    int getBitMode(FtHandle, std::uint8_t& levels) override
    {
        note("getBitMode");
        if (getBitModeStatus == FtOk)
            levels = pins;
        return getBitModeStatus;
    }
    int setBitMode(FtHandle, std::uint8_t mask, std::uint8_t mode) override
    {
        note("setBitMode " + std::to_string(mask) + " " + std::to_string(mode));
        return setBitModeStatus;
    }

private:
    // Each entry is stamped with the clock's time at the moment of the call.
    void note(std::string what) { calls.push_back({std::move(what), clock_.now()}); }

    // Held by reference, so the clock must outlive the driver.
    const Clock& clock_;
};

} // namespace kuvot::test
