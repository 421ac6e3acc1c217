/*
 * Wires one simulated adapter to the program's link layer for tests. A VirtualClock drives a
 * SimDriver, an AdapterLink talks to that driver, and SimBench opens the adapter's port at
 * kSensorBaud as it is built. Tests then exchange framed commands or write and read raw bytes
 * through that handle, and replay the mode-line sequences with pauses taken on the virtual clock.
 * Replies land in the one shared buffer that answer and read slice.
 */
#pragma once

#include "core/link/AdapterLink.h"
#include "core/link/Exchange.h"
#include "core/sim/SimDriver.h"

#include <chrono>
#include <vector>

namespace kuvot::sim::testing {

// Default options except the sensor's starting mode. SimBench starts in SensorMode::Setup unless
// given other options.
inline AdapterOptions WithSensorIn(SensorMode mode)
{
    AdapterOptions options;
    options.sensor.startMode = mode;
    return options;
}

// The program's side of one simulated adapter, opened as the program opens
// it, in virtual time.
struct SimBench {
    explicit SimBench(const AdapterOptions& options = WithSensorIn(SensorMode::Setup))
        : adapter(driver.addAdapter(options)), handle(link.OpenAdapter(adapter.portId(), kSensorBaud))
    {
    }

    SimSensor& sensor() { return *adapter.sensor(); }
    long long nowMs() const
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(clock.now()).count();
    }

    ExchangeResult exchange(const CommandFrame& frame, int length, int pauseMs = 0, bool checksum = true)
    {
        return Exchange(link, handle, frame, buffer.data(), length, pauseMs, checksum);
    }
    std::vector<std::uint8_t> answer(const ExchangeResult& r) const
    {
        // A negative received count comes out as an empty answer instead of a reversed iterator
        // range.
        return {buffer.begin(), buffer.begin() + std::max(r.received, 0)};
    }
    int write(std::vector<std::uint8_t> bytes)
    {
        return link.LinkWrite(handle, bytes.data(), static_cast<unsigned>(bytes.size()));
    }
    std::vector<std::uint8_t> read(unsigned n)
    {
        const int got = link.LinkRead(handle, buffer.data(), n);
        return {buffer.begin(), buffer.begin() + std::max(got, 0)};
    }

    // The mode-line sequences, with the pauses as parameters.
    void connect(int offMs = 500, int bootMs = 250, int settleMs = 50)
    {
        link.SetModeLines(handle, kAllCbusOutputs, ModeLine::Cbus3Low);
        link.SetModeLines(handle, kAllCbusOutputs, ModeLine::Cbus2Low);
        clock.pause(offMs);
        link.SetModeLines(handle, kAllCbusOutputs, ModeLine::Cbus3High);
        link.SetModeLines(handle, kAllCbusOutputs, ModeLine::Cbus2High);
        clock.pause(bootMs);
        link.SetModeLines(handle, kAllCbusOutputs, ModeLine::Cbus3Low);
        link.LinkPurge(handle);
        clock.pause(settleMs);
    }
    void disconnect(int offMs = 500)
    {
        link.SetModeLines(handle, kAllCbusOutputs, ModeLine::Cbus3Low);
        link.SetModeLines(handle, kAllCbusOutputs, ModeLine::Cbus2Low);
        clock.pause(offMs);
        link.SetModeLines(handle, kAllCbusOutputs, ModeLine::Cbus2High);
    }

    // Members are built in declaration order, so the constructor's initialiser list can call
    // driver.addAdapter and link.OpenAdapter only because clock, driver and link are declared
    // before adapter and handle.
    VirtualClock clock;
    SimDriver driver{clock};
    AdapterLink link{driver, clock};
    SimAdapter& adapter;
    FtHandle handle;
    AnswerBuffer buffer{};
};

} // namespace kuvot::sim::testing
