#include "core/sim/SimulatorState.h"

#include "core/text/Fill.h"
#include "core/text/Translate.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace kuvot::sim {

namespace fs = std::filesystem;

namespace {

// The person who started the simulator reads these, in the window's error box
// or from the tool.
std::string Message(const char* pattern, const fs::path& path, const QVariant& detail = {})
{
    return Fill(T(pattern), {QString::fromStdString(path.string()), detail}).toStdString();
}

constexpr const char* kUnreadable = QT_TRANSLATE_NOOP("KUVOT", "Die Datei %s des Simulators lässt sich nicht lesen.");

std::vector<std::uint8_t> ReadWhole(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error(Message(kUnreadable, path));
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The file's bytes if it exists; a file of another size is no memory of this
// sensor, and overwriting it would destroy whatever it is.
bool ReadExact(const fs::path& path, std::size_t size, std::vector<std::uint8_t>& bytes)
{
    std::error_code error;
    if (!fs::exists(path, error))
        return false;
    if (!fs::is_regular_file(path, error) || fs::file_size(path, error) != size)
        throw std::runtime_error(Message(
            QT_TRANSLATE_NOOP("KUVOT", "Die Datei %s ist kein Speicherabbild des Simulators: erwartet %d Bytes."), path,
            static_cast<int>(size)));
    bytes = ReadWhole(path);
    if (bytes.size() != size)
        throw std::runtime_error(Message(kUnreadable, path));
    return true;
}

} // namespace

void SimulatorState::load(SensorOptions& options) const
{
    std::error_code error;
    fs::create_directories(folder_, error);
    if (!fs::is_directory(folder_))
        throw std::runtime_error(Message(
            QT_TRANSLATE_NOOP("KUVOT", "Der Ordner %s für den Zustand des Simulators lässt sich nicht anlegen."),
            folder_));

    std::vector<std::uint8_t> cells;
    const bool haveCells = ReadExact(folder_ / kCellsFile, std::tuple_size_v<Cells>, cells);
    std::vector<std::uint8_t> flash;
    const bool haveFlash = ReadExact(folder_ / kFlashFile, SimBootloader::kApplicationBytes, flash);

    if (haveCells)
        std::copy(cells.begin(), cells.end(), options.cells.emplace().begin());
    else {
        const Cells defaults = options.cells.value_or(FactoryCells(options.hardwareId));
        cells.assign(defaults.begin(), defaults.end());
    }
    if (haveFlash)
        options.flash = flash;
    else
        flash = options.flash.value_or(std::vector<std::uint8_t>(SimBootloader::kApplicationBytes, 0xFF));

    std::string problem;
    if ((!haveCells && !save(kCellsFile, cells, problem)) || (!haveFlash && !save(kFlashFile, flash, problem)))
        throw std::runtime_error(problem);
}

bool SimulatorState::save(const char* file, const std::vector<std::uint8_t>& bytes, std::string& problem) const
{
    const fs::path target = folder_ / file;
    fs::path partial = target;
    partial += ".new";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            problem = Message(QT_TRANSLATE_NOOP("KUVOT", "Die Datei %s des Simulators lässt sich nicht schreiben."),
                              target);
            return false;
        }
    }
    std::error_code error;
    fs::rename(partial, target, error);
    if (error) {
        problem = Message(QT_TRANSLATE_NOOP("KUVOT", "Die Datei %s des Simulators lässt sich nicht ersetzen: %s"),
                          target, QString::fromStdString(error.message()));
        return false;
    }
    return true;
}

void KeepSensorMemory(SimSensor& sensor, const SimulatorState& state)
{
    sensor.setMemoryObserver([&sensor, state](SensorMemory memory) {
        std::string problem;
        const bool saved = memory == SensorMemory::Cells
            ? state.save(SimulatorState::kCellsFile, {sensor.cells().begin(), sensor.cells().end()}, problem)
            : state.save(SimulatorState::kFlashFile, sensor.flash(), problem);
        if (!saved)
            std::fprintf(stderr, "%s\n", problem.c_str());
    });
}

} // namespace kuvot::sim
