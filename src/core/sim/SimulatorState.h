#pragma once

#include "core/sim/SimSensor.h"

#include <filesystem>
#include <string>
#include <vector>

namespace kuvot::sim {

// The simulated sensor's memory kept in a folder between runs, as plain
// binary files that ordinary tools can read and compare:
//   eeprom.bin  the 256 EEPROM cells, cell 0 first;
//   flash.bin   the application area of the flash (0x0000-0x39FF) as the
//               bootloader last handed it over to a new program.
class SimulatorState {
public:
    static constexpr const char* kCellsFile = "eeprom.bin";
    static constexpr const char* kFlashFile = "flash.bin";

    explicit SimulatorState(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // Takes the sensor's memory from the folder. A file that is missing gets
    // the built-in default in `options` and is written at once; a folder that
    // cannot be made or a file of the wrong size throws std::runtime_error
    // with a sentence for the person who started the program.
    void load(SensorOptions& options) const;

    // Writes one file, replacing the old one only once the new one is whole.
    // Returns false, with the reason in `problem`, when that fails.
    bool save(const char* file, const std::vector<std::uint8_t>& bytes, std::string& problem) const;

private:
    std::filesystem::path folder_;
};

// Keeps the sensor's memory in the folder whenever it changes; a file that
// cannot be written is reported on the standard error output and the sensor
// goes on.
void KeepSensorMemory(SimSensor& sensor, const SimulatorState& state);

} // namespace kuvot::sim
