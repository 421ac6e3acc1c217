#pragma once

#include "core/link/Clock.h"
#include "core/link/FtdiDriver.h"
#include "core/sim/SimAdapter.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kuvot::sim {

// The driver backend for virtual adapters. Time comes from the clock it is
// given: with a VirtualClock a silent sensor costs nothing, with a RealClock
// every byte takes its 1/240 s.
class SimDriver final : public FtdiDriver {
public:
    explicit SimDriver(Clock& clock) : clock_(clock) {}

    // Adapters appear in the driver's list in the order they were added
    // (unplugged ones leave it until they are plugged in again).
    SimAdapter& addAdapter(const AdapterOptions& options = {});
    SimAdapter& adapter(std::size_t i) { return *adapters_.at(i); }
    std::size_t adapterCount() const { return adapters_.size(); }
    // The adapter behind an open handle, or null.
    SimAdapter* adapterOf(FtHandle handle);
    Clock& clock() { return clock_; }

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
    std::string lastProblem() const override { return problem_; }

private:
    struct OpenHandle {
        SimAdapter* adapter;
        unsigned generation; // a replugged adapter does not honour old handles
    };
    std::vector<SimAdapter*> listed();
    // The live adapter of a handle, or null when the handle is unknown or
    // its adapter was pulled out.
    SimAdapter* live(FtHandle handle, int& status);

    Clock& clock_;
    std::vector<std::unique_ptr<SimAdapter>> adapters_;
    std::map<FtHandle, OpenHandle> handles_;
    FtHandle nextHandle_ = 0x5100;
    std::string problem_;
};

} // namespace kuvot::sim
