#pragma once

#include "core/sim/SensorFaults.h"
#include "core/sim/SimBootloader.h"
#include "core/sim/SimLine.h"
#include "core/sim/SimMeasurement.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace kuvot::sim {

enum class SensorMode {
    Off,        // no supply
    Booting,    // powered, firmware not yet running
    Operating,  // measures and switches; deaf to the command table
    Setup,      // answers the command table
    Bootloader, // speaks the block-programming dialogue
};

struct SensorOptions {
    std::uint32_t seed = 1;
    std::uint8_t firmware = 23;        // V2.3
    std::uint8_t requiredManager = 25; // V2.5x
    std::uint16_t hardwareId = 300;    // stored in cells 200-201
    // The mode the sensor is found in at time 0, powered and booted; Setup
    // spares a test the mode-line sequence.
    SensorMode startMode = SensorMode::Operating;
    std::optional<Cells> cells; // unset: the factory parameter block
    // The application area of the flash; unset: erased.
    std::optional<std::vector<std::uint8_t>> flash;
};

// The parts of the sensor's memory that outlive a power cycle.
// ProgramErased: the first block of an update has gone over the old program.
enum class SensorMemory { Cells, ProgramErased, Flash };

// A plausible parameter block, the given ID and fresh counters.
Cells FactoryCells(std::uint16_t hardwareId);

// The sensor at the far end of the line, from its own side: supply and setup
// strap, the command table, the bootloader, live measurements and the faults a
// test switches on.
class SimSensor final : public LinePeer {
public:
    SimSensor(SimLine& line, const SensorOptions& options = {});

    // The adapter's CBUS2 (supply) and CBUS3 (setup strap) as they change.
    void setSupply(bool on, Time at);
    void setStrap(bool high, Time at);
    // Off for longer than the supply capacitor lasts (cable pulled): the
    // next power-up is a reset, however soon it comes.
    void discharge();

    void onByte(std::uint8_t value, Time at, bool readable) override;

    SensorMode mode() const;
    Cells& cells() { return cells_; }
    const Cells& cells() const { return cells_; }
    // The application area of the flash as the bootloader left it.
    const std::vector<std::uint8_t>& flash() const { return flash_; }
    bool applicationValid() const { return applicationValid_; }
    bool bootloaderConnected() const { return bootloader_.connected(); }
    SensorFaults& faults() { return faults_; }
    // Hears each stored cell, the old program's end with the first block
    // an update writes, and the flash once the bootloader has handed over to
    // a newly written program.
    void setMemoryObserver(std::function<void(SensorMemory)> observer) { memoryObserver_ = std::move(observer); }
    SimMeasurement& measurement() { return measurement_; }
    // Requests dropped for a wrong checksum or an unknown command, or lost
    // because they came while written cells were being stored.
    unsigned ignoredFrames() const { return ignoredFrames_; }
    // How often the firmware started from power-up.
    unsigned boots() const { return boots_; }

private:
    void reset(Time at);
    void bootDone();
    bool listening(Time at) const;
    void after(Time at, std::function<void()> action);
    // The command table (SimSensorCommands.cpp).
    void handleFrame(std::uint8_t data, std::uint8_t address, std::uint8_t check, Time at);
    void calibrateReference(bool lower, std::uint8_t code, Time at);
    void calibrateGain(std::uint8_t code, Time at);
    std::vector<std::uint8_t> identity() const;
    Time reply(std::uint8_t data, std::uint8_t address, std::vector<std::uint8_t> bytes, Time readyAt);
    void storeCell(std::uint8_t cell, std::uint8_t value);
    // A write frame from the line: stored in turn, each cell taking its time.
    void storeWrittenCell(std::uint8_t cell, std::uint8_t value, Time at);
    void countRun(std::uint8_t counterCell);
    void leaveBootloader();

    SimLine& line_;
    SensorOptions options_;
    Cells cells_{};
    std::vector<std::uint8_t> flash_;
    bool applicationValid_ = true;
    SensorFaults faults_;
    SimMeasurement measurement_;
    SimBootloader bootloader_;
    std::function<void(SensorMemory)> memoryObserver_;

    bool powered_ = true;
    bool booted_ = true;
    SensorMode mode_ = SensorMode::Operating;
    Time offSince_{0};
    bool strapHigh_ = false;
    Time strapLowSince_;
    unsigned generation_ = 0; // bumped at each reset; stale timers see it
    Time busyUntil_{0};
    Time storingUntil_{0};
    std::vector<std::uint8_t> frame_;
    Time lastByte_{0};
    unsigned ignoredFrames_ = 0;
    unsigned boots_ = 0;
};

} // namespace kuvot::sim
