#pragma once

#include "core/link/Clock.h"
#include "core/link/FtdiDriver.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kuvot {

// Real adapters through libftdi1. The device list is a snapshot taken by
// createDeviceInfoList(); each open adapter has a library context of its own,
// and the kernel's serial driver gets the adapter back when it is closed.
class LibFtdiDriver final : public FtdiDriver {
public:
    // `clock` runs the window's idle hook while a read waits for the sensor.
    explicit LibFtdiDriver(Clock& clock);
    ~LibFtdiDriver() override;
    LibFtdiDriver(const LibFtdiDriver&) = delete;
    LibFtdiDriver& operator=(const LibFtdiDriver&) = delete;

    int createDeviceInfoList(unsigned& count) override;
    int getDeviceInfoDetail(unsigned index, FtDeviceInfo& info) override;
    int open(unsigned index, FtHandle& handle) override;
    int close(FtHandle handle) override;
    int readEE(FtHandle handle, unsigned wordAddress, std::uint16_t& value) override;
    int setBaudRate(FtHandle handle, unsigned baud) override;
    int setDataCharacteristics(FtHandle handle, std::uint8_t wordLength, std::uint8_t stopBits,
                               std::uint8_t parity) override;
    int setFlowControl(FtHandle handle, std::uint16_t flow, std::uint8_t xon, std::uint8_t xoff) override;
    int setTimeouts(FtHandle handle, unsigned readMs, unsigned writeMs) override;
    int write(FtHandle handle, const std::uint8_t* data, unsigned length, unsigned& written) override;
    int read(FtHandle handle, std::uint8_t* buffer, unsigned length, unsigned& received) override;
    int getStatus(FtHandle handle, unsigned& rxQueue, unsigned& txQueue, unsigned& events) override;
    int purge(FtHandle handle, unsigned mask) override;
    int getBitMode(FtHandle handle, std::uint8_t& pins) override;
    int setBitMode(FtHandle handle, std::uint8_t mask, std::uint8_t mode) override;

    // Starts empty with each new device list and each open attempt; a
    // failure, or an adapter whose mode lines are not set up for I/O, leaves
    // its sentence here.
    std::string lastProblem() const override { return problem_; }

private:
    struct ListedDevice {
        std::uint8_t bus = 0;
        std::uint8_t address = 0;
        unsigned type = 0;
        unsigned id = 0;
    };
    struct Device;

    Device* find(FtHandle handle);
    int ioFailure();
    void checkCbusConfiguration(Device& device);

    Clock& clock_;
    std::vector<ListedDevice> listed_;
    std::map<FtHandle, std::unique_ptr<Device>> open_;
    FtHandle nextHandle_ = 1;
    std::string problem_;
};

} // namespace kuvot
