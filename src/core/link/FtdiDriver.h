#pragma once

#include <cstdint>
#include <string>

namespace kuvot {

// Status codes of the adapter driver; 0 is success. The values follow the
// chip driver's conventions where the program relies on them (17 for an
// adapter of a type the program does not support).
enum FtStatus : int {
    FtOk = 0,
    FtInvalidHandle = 1,
    FtDeviceNotFound = 2,
    FtDeviceNotOpened = 3,
    FtIoError = 4,
    FtInvalidParameter = 6,
    FtEepromReadFailed = 11,
    FtUnsupportedType = 17,
};

// Chip type codes as the chip driver reports them.
enum FtChipType : unsigned {
    FtChipFt232R = 5,
    FtChipFtX = 9,
};

// Opaque handle of an open adapter; 0 means none.
using FtHandle = std::uintptr_t;

struct FtDeviceInfo {
    unsigned flags = 0;
    unsigned type = 0;
    unsigned id = 0;
    unsigned locationId = 0;
    std::string serialNumber;
    std::string description;
};

// The small driver interface the adapter link stands on, shaped like the
// chip vendor's: one backend for real adapters, one for simulated ones.
class FtdiDriver {
public:
    virtual ~FtdiDriver() = default;

    virtual int createDeviceInfoList(unsigned& count) = 0;
    virtual int getDeviceInfoDetail(unsigned index, FtDeviceInfo& info) = 0;
    virtual int open(unsigned index, FtHandle& handle) = 0;
    virtual int close(FtHandle handle) = 0;
    virtual int readEE(FtHandle handle, unsigned wordAddress, std::uint16_t& value) = 0;
    virtual int setBaudRate(FtHandle handle, unsigned baud) = 0;
    virtual int setDataCharacteristics(FtHandle handle, std::uint8_t wordLength, std::uint8_t stopBits,
                                       std::uint8_t parity) = 0;
    virtual int setFlowControl(FtHandle handle, std::uint16_t flow, std::uint8_t xon, std::uint8_t xoff) = 0;
    virtual int setTimeouts(FtHandle handle, unsigned readMs, unsigned writeMs) = 0;
    virtual int write(FtHandle handle, const std::uint8_t* data, unsigned length, unsigned& written) = 0;
    // Returns when `length` bytes have arrived or the read time-out ran out.
    virtual int read(FtHandle handle, std::uint8_t* buffer, unsigned length, unsigned& received) = 0;
    virtual int getStatus(FtHandle handle, unsigned& rxQueue, unsigned& txQueue, unsigned& events) = 0;
    virtual int purge(FtHandle handle, unsigned mask) = 0;
    virtual int getBitMode(FtHandle handle, std::uint8_t& pins) = 0;
    virtual int setBitMode(FtHandle handle, std::uint8_t mask, std::uint8_t mode) = 0;

    // One sentence on why the last failed operation failed (for instance a
    // missing access right), or what is wrong with the adapter the last
    // open attempt opened; empty when there is nothing to say. Each open
    // attempt starts it afresh. For the user's log, not for logic.
    virtual std::string lastProblem() const { return {}; }
};

constexpr unsigned kPurgeRx = 1;
constexpr unsigned kPurgeTx = 2;
constexpr std::uint8_t kBitModeCbus = 0x20;

} // namespace kuvot
