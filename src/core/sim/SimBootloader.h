#pragma once

#include "core/sim/SimLine.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace kuvot::sim {

struct SensorFaults;

// The sensor's bootloader: it waits for the connect byte, then takes 67-byte
// block frames (index low, index high, 64 bytes, sum) and programs each, until
// the end frame 0xFF 0xFF hands over to the new application.
class SimBootloader {
public:
    static constexpr unsigned kBlockSize = 64;
    static constexpr unsigned kApplicationBytes = 0x3A00;

    struct Host {
        std::function<Time(const std::vector<std::uint8_t>&, Time)> send; // returns end of the answer
        std::function<void(Time, std::function<void()>)> schedule;
        std::function<void(unsigned block, const std::uint8_t* data)> program;
        std::function<void()> finished; // end frame received
    };

    SimBootloader(Host host, SensorFaults& faults) : host_(std::move(host)), faults_(faults) {}

    void reset();
    void onByte(std::uint8_t value, Time at);
    bool connected() const { return connected_; }
    unsigned blocksProgrammed() const { return programmed_; }

private:
    void onGap(unsigned token);
    void handleFrame(Time at);

    Host host_;
    SensorFaults& faults_;
    bool connected_ = false;
    Time busyUntil_{0}; // programming or answering: deaf meanwhile
    std::vector<std::uint8_t> frame_;
    Time lastByte_{0};
    unsigned gapToken_ = 0;
    unsigned programmed_ = 0;
};

} // namespace kuvot::sim
