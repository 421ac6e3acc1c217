#pragma once

#include "core/link/Clock.h"
#include "core/link/FtdiDriver.h"
#include "core/link/PortId.h"
#include "core/sim/SimLine.h"
#include "core/sim/SimSensor.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kuvot::sim {

struct AdapterOptions {
    unsigned chipType = FtChipFt232R;
    std::uint16_t word67 = 0x1234; // EEPROM words that make the PortId
    std::uint16_t word68 = 0x5678;
    std::string serialNumber = "SIM00001";
    std::string description = "KUVOT simulator";
    bool withSensor = true;
    SensorOptions sensor;
};

// One CBUS setting as the program made it.
struct PinChange {
    Time at;
    std::uint8_t mask;
    std::uint8_t mode;
};

// A virtual USB adapter: chip type, EEPROM, CBUS pins, line settings, and
// the line with (or without) a sensor at its end. The fault switches are
// plain members a test sets.
class SimAdapter {
public:
    SimAdapter(Clock& clock, const AdapterOptions& options);

    const AdapterOptions& options() const { return options_; }
    PortId portId() const { return ComputePortId(options_.word67, options_.word68); }
    // Both bring the simulation up to the clock first, so a test inspects
    // the state of now. sensor() is null for an adapter without a sensor.
    SimLine& line();
    SimSensor* sensor();

    // Faults.
    unsigned writeShortBy = 0;  // each write leaves this many bytes unsent
    bool openFails = false;     // the adapter is busy elsewhere
    bool openDenied = false;    // the user has no access right to it
    // Opens that still succeed before openFails or openDenied applies: the
    // adapter taken between the search and the connect.
    unsigned opensBeforeFailing = 0;
    bool eepromFails = false;   // EEPROM words cannot be read
    // Its EEPROM gives CBUS2 and CBUS3 another function than I/O: bit-bang
    // mode is accepted and changes nothing on them.
    bool cbusNotIo = false;
    void unplug();              // driver calls on it fail; it leaves the list
    void plugIn();              // comes back reset, CBUS lines released
    bool plugged() const { return plugged_; }
    // Pulls the sensor's cable (no supply, no answers) or plugs it back.
    void setSensorAttached(bool attached);
    // Levels of CBUS pins that are not driven (CBUS0 and CBUS1 are free).
    void setInputLevels(std::uint8_t levels) { inputLevels_ = levels & 0x03; }

    // CBUS state: the levels seen on the pins, bits 0-3.
    std::uint8_t pins() const;
    std::uint8_t bitMode() const { return bitMode_; }
    const std::vector<PinChange>& pinLog() const { return pinLog_; }
    bool supplyOn() const { return pinLevel(2); }
    bool strapHigh() const { return pinLevel(3); }

    // Used by the driver.
    void sync();
    unsigned generation() const { return generation_; }
    bool isOpen() const { return open_; }
    // The sentence the driver gives when it refuses an open, else null.
    const char* openRefusal();
    void setOpen(bool open);
    unsigned readTimeoutMs = 0; // 0 waits for ever
    int setBitMode(std::uint8_t mask, std::uint8_t mode);
    std::vector<std::uint8_t> read(unsigned n);
    unsigned write(const std::uint8_t* bytes, unsigned n);

private:
    bool pinLevel(int line) const;
    void updateSensorLines();

    Clock& clock_;
    AdapterOptions options_;
    SimLine line_;
    std::unique_ptr<SimSensor> sensor_;
    bool sensorAttached_ = true;
    bool plugged_ = true;
    unsigned generation_ = 0;
    bool open_ = false;
    unsigned openAttempts_ = 0;
    std::uint8_t bitMode_ = 0;
    std::uint8_t mask_ = 0;
    std::uint8_t inputLevels_ = 0;
    std::vector<PinChange> pinLog_;
};

} // namespace kuvot::sim
