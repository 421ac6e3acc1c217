/*
 * Implements the FTDI driver interface over SimAdapter objects it owns. Callers find adapters by
 * index in the list of plugged ones, open them to get a handle, and pass that handle to every
 * other call. Each handle records the adapter's generation at open, so after an unplug and replug,
 * live() turns the old handle into an I/O error. Calls that depend on the wire first sync the
 * adapter to the clock. Open and EEPROM failures leave a sentence in problem_ for lastProblem().
 */
#include "core/sim/SimDriver.h"

#include "core/link/AdapterProblems.h"

#include <algorithm>

namespace kuvot::sim {

namespace {
constexpr unsigned kFlagOpened = 1;
constexpr std::uint16_t kErasedWord = 0xFFFF;
constexpr unsigned kEepromWords = 128;

unsigned UsbId(unsigned chipType)
{
    // Only FtChipFtX gets the first id; every other chip type gets the second.
    return chipType == FtChipFtX ? 0x04036015 : 0x04036001;
}
} // namespace

SimAdapter& SimDriver::addAdapter(const AdapterOptions& options)
{
    adapters_.push_back(std::make_unique<SimAdapter>(clock_, options));
    return *adapters_.back();
}

std::vector<SimAdapter*> SimDriver::listed()
{
    // Unplugged adapters are skipped, so the indexes of later adapters shift down while one is
    // out.
    std::vector<SimAdapter*> out;
    for (const auto& adapter : adapters_)
        if (adapter->plugged())
            out.push_back(adapter.get());
    return out;
}

SimAdapter* SimDriver::adapterOf(FtHandle handle)
{
    const auto it = handles_.find(handle);
    return it == handles_.end() ? nullptr : it->second.adapter;
}

SimAdapter* SimDriver::live(FtHandle handle, int& status)
{
    const auto it = handles_.find(handle);
    if (it == handles_.end()) {
        status = FtInvalidHandle;
        return nullptr;
    }
    SimAdapter* adapter = it->second.adapter;
    // A handle kept across an unplug fails even after the adapter is plugged back, because plugIn
    // changes its generation.
    if (!adapter->plugged() || adapter->generation() != it->second.generation) {
        status = FtIoError;
        return nullptr;
    }
    status = FtOk;
    return adapter;
}

int SimDriver::createDeviceInfoList(unsigned& count)
{
    count = static_cast<unsigned>(listed().size());
    return FtOk;
}

int SimDriver::getDeviceInfoDetail(unsigned index, FtDeviceInfo& info)
{
    const std::vector<SimAdapter*> list = listed();
    if (index >= list.size())
        return FtDeviceNotFound;
    const SimAdapter& adapter = *list[index];
    info.flags = adapter.isOpen() ? kFlagOpened : 0;
    info.type = adapter.options().chipType;
    info.id = UsbId(info.type);
    // Derived from the list position, so index 2 reports 0x13.
    info.locationId = 0x11 + index;
    info.serialNumber = adapter.options().serialNumber;
    info.description = adapter.options().description;
    return FtOk;
}

int SimDriver::open(unsigned index, FtHandle& handle)
{
    // The handle is zeroed and the old problem cleared first, so a failed open never returns a
    // stale handle or sentence.
    handle = 0;
    problem_.clear();
    const std::vector<SimAdapter*> list = listed();
    if (index >= list.size())
        return FtDeviceNotFound;
    SimAdapter* adapter = list[index];
    // Like the real driver, one open at a time per adapter.
    if (adapter->isOpen()) {
        problem_ = AdapterProblem::Busy;
        return FtDeviceNotOpened;
    }
    if (const char* refusal = adapter->openRefusal()) {
        problem_ = refusal;
        return FtDeviceNotOpened;
    }
    adapter->setOpen(true);
    // The open still succeeds here; the problem only warns that the CBUS pins will not respond.
    if (adapter->cbusNotIo)
        problem_ = AdapterProblem::CbusNotIo;
    // Handles count up from 0x5100 and are never reused.
    handle = nextHandle_++;
    handles_[handle] = {adapter, adapter->generation()};
    return FtOk;
}

int SimDriver::close(FtHandle handle)
{
    const auto it = handles_.find(handle);
    if (it == handles_.end())
        return FtInvalidHandle;
    SimAdapter* adapter = it->second.adapter;
    // A stale handle must not clear the open flag that a newer open set after a replug; the handle
    // itself is dropped either way.
    if (adapter->generation() == it->second.generation)
        adapter->setOpen(false);
    handles_.erase(it);
    return FtOk;
}

int SimDriver::readEE(FtHandle handle, unsigned wordAddress, std::uint16_t& value)
{
    int status = FtOk;
    SimAdapter* adapter = live(handle, status);
    if (!adapter)
        return status;
    // The EEPROM fault is reported before the address is checked, so it shows even for an
    // out-of-range word.
    if (adapter->eepromFails) {
        problem_ = AdapterProblem::EepromUnreadable;
        return FtEepromReadFailed;
    }
    if (wordAddress >= kEepromWords)
        return FtInvalidParameter;
    // Only the two PortId words carry data; every other word reads as erased.
    if (wordAddress == 67)
        value = adapter->options().word67;
    else if (wordAddress == 68)
        value = adapter->options().word68;
    else
        value = kErasedWord;
    return FtOk;
}

int SimDriver::setBaudRate(FtHandle handle, unsigned baud)
{
    int status = FtOk;
    SimAdapter* adapter = live(handle, status);
    if (!adapter)
        return status;
    if (baud < 300 || baud > 3'000'000)
        return FtInvalidParameter;
    // Syncing first lets bytes already on the wire finish at the old rate.
    adapter->sync();
    adapter->line().setBaud(baud);
    return FtOk;
}

int SimDriver::setDataCharacteristics(FtHandle handle, std::uint8_t wordLength, std::uint8_t stopBits,
                                      std::uint8_t parity)
{
    int status = FtOk;
    SimAdapter* adapter = live(handle, status);
    if (!adapter)
        return status;
    // Stop bits use the driver's codes: 0 for one, 2 for two.
    if ((wordLength != 7 && wordLength != 8) || (stopBits != 0 && stopBits != 2) || parity > 4)
        return FtInvalidParameter;
    adapter->sync();
    adapter->line().setFraming(wordLength, stopBits, parity);
    return FtOk;
}

int SimDriver::setFlowControl(FtHandle handle, std::uint16_t, std::uint8_t, std::uint8_t)
{
    int status = FtOk;
    // Flow control only validates the handle.
    live(handle, status);
    return status;
}

int SimDriver::setTimeouts(FtHandle handle, unsigned readMs, unsigned)
{
    int status = FtOk;
    SimAdapter* adapter = live(handle, status);
    // The write timeout is ignored.
    if (adapter)
        adapter->readTimeoutMs = readMs;
    return status;
}

int SimDriver::write(FtHandle handle, const std::uint8_t* data, unsigned length, unsigned& written)
{
    written = 0;
    int status = FtOk;
    SimAdapter* adapter = live(handle, status);
    if (!adapter)
        return status;
    // The status is FtOk even when the adapter sends fewer bytes than asked.
    written = adapter->write(data, length);
    return FtOk;
}

int SimDriver::read(FtHandle handle, std::uint8_t* buffer, unsigned length, unsigned& received)
{
    received = 0;
    int status = FtOk;
    SimAdapter* adapter = live(handle, status);
    if (!adapter)
        return status;
    const std::vector<std::uint8_t> bytes = adapter->read(length);
    // The buffer must hold length bytes; at most that many come back.
    std::copy(bytes.begin(), bytes.end(), buffer);
    received = static_cast<unsigned>(bytes.size());
    return FtOk;
}

int SimDriver::getStatus(FtHandle handle, unsigned& rxQueue, unsigned& txQueue, unsigned& events)
{
    rxQueue = txQueue = events = 0;
    int status = FtOk;
    SimAdapter* adapter = live(handle, status);
    if (!adapter)
        return status;
    adapter->sync();
    rxQueue = static_cast<unsigned>(adapter->line().received());
    // Counts bytes queued from the adapter, including one partly on the wire; events stay 0.
    txQueue = adapter->line().transmitQueue();
    return FtOk;
}

int SimDriver::purge(FtHandle handle, unsigned mask)
{
    int status = FtOk;
    SimAdapter* adapter = live(handle, status);
    if (!adapter)
        return status;
    adapter->sync();
    if (mask & kPurgeRx)
        adapter->line().purgeReceive();
    if (mask & kPurgeTx)
        adapter->line().purgeTransmit();
    return FtOk;
}

int SimDriver::getBitMode(FtHandle handle, std::uint8_t& pins)
{
    int status = FtOk;
    SimAdapter* adapter = live(handle, status);
    if (!adapter)
        return status;
    adapter->sync();
    pins = adapter->pins();
    return FtOk;
}

int SimDriver::setBitMode(FtHandle handle, std::uint8_t mask, std::uint8_t mode)
{
    int status = FtOk;
    SimAdapter* adapter = live(handle, status);
    if (!adapter)
        return status;
    return adapter->setBitMode(mask, mode);
}

} // namespace kuvot::sim
