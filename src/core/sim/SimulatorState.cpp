/*
 * Keeps the simulated sensor's memory in a folder. lock takes an exclusive flock on the folder,
 * load reads the EEPROM and flash files or writes the defaults for missing ones, and
 * KeepSensorMemory saves each change the sensor reports. The update-incomplete marker is made when
 * an update overwrites the program and removed only once the new flash is saved, so a run cut off
 * in between starts in the bootloader. Failures while loading throw; failures while saving are
 * printed and the sensor goes on.
 */
#include "core/sim/SimulatorState.h"

#include "core/files/FileBytes.h"
#include "core/files/RegularFile.h"
#include "core/text/Fill.h"
#include "core/text/Translate.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

namespace kuvot::sim {

namespace fs = std::filesystem;

namespace {

// As busy adapters are tried again: five times, 200 ms apart.
constexpr int kLockAttempts = 5;
// The first attempt comes at once, so at most four pauses, 800 ms in all, pass before
// StateFolderBusy.
constexpr int kBetweenLockAttemptsMs = 200;

QString Name(const fs::path& path)
{
    // Through UTF-16, so that names outside ASCII reach Qt intact.
    return QString::fromStdU16String(path.u16string());
}

constexpr const char* kUnwritable =
    QT_TRANSLATE_NOOP("KUVOT", "Die Datei %s des Simulators lässt sich nicht schreiben.");

// The person who started the simulator reads these, in the window's error box
// or from the tool.
std::string Message(const char* pattern, const fs::path& path, const QVariant& detail = {})
{
    return Fill(T(pattern), {Name(path), detail}).toStdString();
}

[[noreturn]] void NoSensorMemory(const fs::path& path, std::size_t size)
{
    throw std::runtime_error(Message(
        QT_TRANSLATE_NOOP("KUVOT", "Die Datei %s ist kein Speicherabbild des Simulators: erwartet %d Bytes."), path,
        static_cast<int>(size)));
}

// The file's bytes if it exists; a file of another size is no memory of this
// sensor, and overwriting it would destroy whatever it is.
bool ReadExact(const fs::path& path, std::size_t size, std::vector<std::uint8_t>& bytes)
{
    std::error_code error;
    // A symbolic link counts as present, even a dangling one, so it goes to the reading below
    // instead of being overwritten with defaults.
    if (!fs::exists(fs::symlink_status(path, error)))
        return false;
    const FileRead read = ReadRegularFile(Name(path), size);
    // A file longer than size and one of any other length both get the same message.
    if (read.tooLarge)
        NoSensorMemory(path, size);
    if (!read.bytes)
        throw std::runtime_error(UnreadableFileLine(Name(path), read.reason).toLocal8Bit().toStdString());
    if (read.bytes->size() != size)
        NoSensorMemory(path, size);
    bytes.assign(read.bytes->begin(), read.bytes->end());
    return true;
}

} // namespace

void SimulatorState::makeFolder() const
{
    std::error_code error;
    fs::create_directories(folder_, error);
    if (!fs::is_directory(folder_, error))
        throw std::runtime_error(Message(
            QT_TRANSLATE_NOOP("KUVOT", "Der Ordner %s für den Zustand des Simulators lässt sich nicht anlegen."),
            folder_));
}

void SimulatorState::lock(Clock& clock)
{
    makeFolder();
    // The folder itself is opened so that its descriptor can carry the lock; O_CLOEXEC keeps
    // started programs from inheriting it.
    const int fd = ::open(QFile::encodeName(Name(folder_)).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        throw std::runtime_error(
            UnreadableFileLine(Name(folder_), QString::fromLocal8Bit(std::strerror(errno))).toLocal8Bit().toStdString());
    // Closing the descriptor releases the flock, so the lock lasts until the last copy of this
    // state is gone, including the copy KeepSensorMemory keeps; when lock throws, the descriptor
    // closes at once.
    std::shared_ptr<const int> held(new int(fd), [](const int* descriptor) {
        ::close(*descriptor);
        delete descriptor;
    });
    for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
        if (attempt > 0)
            clock.pause(kBetweenLockAttemptsMs);
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            lock_ = std::move(held);
            return;
        }
        // An interrupted call uses up an attempt but is not an error.
        if (errno == EINTR)
            continue;
        // Only another program's lock is "in use"; anything else (no locks
        // on this file system, say) would not go away by waiting for it.
        if (errno != EWOULDBLOCK)
            throw std::runtime_error(Message(
                QT_TRANSLATE_NOOP("KUVOT", "Der Ordner %s für den Zustand des Simulators lässt sich nicht sperren: %s"),
                folder_, QString::fromLocal8Bit(std::strerror(errno))));
    }
    throw StateFolderBusy(T("Der simulierte Sensor in \"%1\" ist belegt: ein anderes Programm arbeitet mit ihm.")
                              .arg(Name(folder_))
                              .toLocal8Bit()
                              .toStdString());
}

bool SimulatorState::markIncomplete(bool incomplete, std::string& problem) const
{
    const fs::path marker = folder_ / kIncompleteFile;
    std::error_code error;
    if (!incomplete) {
        // A marker that is already gone counts as removed.
        fs::remove(marker, error);
    } else if (!fs::exists(marker, error)) {
        // An existing marker is left as it is; a new one stays empty.
        std::ofstream out(marker, std::ios::binary);
        if (!out)
            error = std::make_error_code(std::errc::io_error);
    }
    if (error)
        problem = Message(kUnwritable, marker);
    return !error;
}

void SimulatorState::load(SensorOptions& options) const
{
    makeFolder();

    std::vector<std::uint8_t> cells;
    // Both files are checked before options change, so a flash file of the wrong size throws with
    // the options untouched.
    const bool haveCells = ReadExact(folder_ / kCellsFile, std::tuple_size_v<Cells>, cells);
    std::vector<std::uint8_t> flash;
    const bool haveFlash = ReadExact(folder_ / kFlashFile, SimBootloader::kApplicationBytes, flash);

    if (haveCells)
        std::copy(cells.begin(), cells.end(), options.cells.emplace().begin());
    else {
        // Cells already given in options win over the factory block.
        const Cells defaults = options.cells.value_or(FactoryCells(options.hardwareId));
        cells.assign(defaults.begin(), defaults.end());
    }
    if (haveFlash)
        options.flash = flash;
    else
        flash = options.flash.value_or(std::vector<std::uint8_t>(SimBootloader::kApplicationBytes, 0xFF));
    // A cut-off update leaves the sensor without a program whatever the
    // flash holds: it waits in its bootloader.
    std::error_code error;
    // The marker sends the sensor into its bootloader; its constructor then counts the program as
    // invalid.
    if (fs::exists(folder_ / kIncompleteFile, error))
        options.startMode = SensorMode::Bootloader;

    std::string problem;
    // Only missing files are written, the cells before the flash; the first failure stops there
    // and its reason is thrown.
    if ((!haveCells && !save(kCellsFile, cells, problem)) || (!haveFlash && !save(kFlashFile, flash, problem)))
        throw std::runtime_error(problem);
}

bool SimulatorState::save(const char* file, const std::vector<std::uint8_t>& bytes, std::string& problem) const
{
    const fs::path target = folder_ / file;
    const QString reason = ReplaceFile(
        Name(target), std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    // ReplaceFile reports success with an empty reason.
    if (reason.isEmpty())
        return true;
    problem = Message(QT_TRANSLATE_NOOP("KUVOT", "Die Datei %s des Simulators lässt sich nicht ersetzen: %s"), target,
                      reason);
    return false;
}

void KeepSensorMemory(SimSensor& sensor, const SimulatorState& state)
{
    // The lambda holds a copy of state and with it the lock, while the sensor is held by reference
    // and must outlive it.
    sensor.setMemoryObserver([&sensor, state](SensorMemory memory) {
        std::string problem;
        bool saved = true;
        switch (memory) {
        case SensorMemory::Cells:
            // Each stored cell rewrites all 256 cells, so one calibration writes the file several
            // times.
            saved = state.save(SimulatorState::kCellsFile, {sensor.cells().begin(), sensor.cells().end()}, problem);
            break;
        case SensorMemory::ProgramErased:
            saved = state.markIncomplete(true, problem);
            break;
        case SensorMemory::Flash:
            // The marker is removed only once the flash is saved; if saving fails, the next run
            // still starts in the bootloader.
            saved = state.save(SimulatorState::kFlashFile, sensor.flash(), problem)
                    && state.markIncomplete(false, problem);
            break;
        }
        if (!saved)
            std::fprintf(stderr, "%s\n", problem.c_str());
    });
}

} // namespace kuvot::sim
