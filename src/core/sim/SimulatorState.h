#pragma once

#include "core/link/Clock.h"
#include "core/sim/SimSensor.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace kuvot::sim {

// The simulated sensor's memory kept in a folder between runs, as plain
// binary files that ordinary tools can read and compare:
//   eeprom.bin  the 256 EEPROM cells, cell 0 first;
//   flash.bin   the application area of the flash (0x0000-0x39FF) as the
//               bootloader last handed it over to a new program;
//   update-incomplete  present (empty) from the first block of an update
//               until the bootloader hands over: the sensor then has no
//               program and starts in its bootloader, in any later run too.
class SimulatorState {
public:
    static constexpr const char* kCellsFile = "eeprom.bin";
    static constexpr const char* kFlashFile = "flash.bin";
    static constexpr const char* kIncompleteFile = "update-incomplete";

    explicit SimulatorState(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // Takes the folder for this program alone, as a real adapter is taken:
    // an advisory lock held while this object or a copy of it lives. Another
    // program holding it is waited for a moment (on `clock`), as for a busy
    // adapter; then StateFolderBusy is thrown. A folder that cannot be made
    // throws std::runtime_error.
    void lock(Clock& clock);

    // Takes the sensor's memory from the folder. A file that is missing gets
    // the built-in default in `options` and is written at once; a folder that
    // cannot be made or a file of the wrong size throws std::runtime_error
    // with a sentence for the person who started the program.
    void load(SensorOptions& options) const;

    // Writes one file, replacing the old one only once the new one is whole.
    // Returns false, with the reason in `problem`, when that fails.
    bool save(const char* file, const std::vector<std::uint8_t>& bytes, std::string& problem) const;

    // Marks the program as cut off (the file kIncompleteFile), or complete.
    bool markIncomplete(bool incomplete, std::string& problem) const;

private:
    void makeFolder() const;

    std::filesystem::path folder_;
    std::shared_ptr<const int> lock_; // the locked folder's descriptor
};

// Another program works with the same state folder.
class StateFolderBusy : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Keeps the sensor's memory in the folder whenever it changes (and the
// folder's lock with it); a file that cannot be written is reported on the
// standard error output and the sensor goes on.
void KeepSensorMemory(SimSensor& sensor, const SimulatorState& state);

} // namespace kuvot::sim
