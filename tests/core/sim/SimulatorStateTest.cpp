// The simulator's state folder: the sensor's EEPROM cells and flashed program
// kept as plain files between runs.
#include "core/device/ModeLines.h"
#include "core/link/Exchange.h"
#include "core/sim/SimulatorSetup.h"
#include "core/sim/SimulatorState.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

using namespace kuvot;
using namespace kuvot::sim;
namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Reads the whole file as bytes. A missing file gives an empty vector, because the unopened stream
// yields nothing.
Bytes FileBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One run of the simulator on a state folder, connected in setup mode.
struct SimulatorRun {
    // The driver is built from the folder's state. link is declared after driver, so *driver
    // already exists when link is built.
    explicit SimulatorRun(const fs::path& folder) : driver(MakeSimulatorDriver(clock, folder))
    {
        handle = link.OpenAdapter(driver->adapter(0).portId(), kSensorBaud);
        // Opening follows the program: the setup-mode line sequence, a purge, then 50 ms of
        // virtual time before any command.
        RunModeLines(link, handle, kSetupModeSequence);
        link.LinkPurge(handle);
        clock.pause(50);
    }
    SimSensor& sensor() { return *driver->adapter(0).sensor(); }
    void writeCell(std::uint8_t cell, std::uint8_t value)
    {
        SendFrame(link, handle, MakeCellWrite(cell, value), buffer.data());
        clock.pause(50);
    }

    VirtualClock clock;
    std::unique_ptr<SimDriver> driver;
    AdapterLink link{*driver, clock};
    FtHandle handle = 0;
    AnswerBuffer buffer{};
};

class StateFolder : public ::testing::Test {
protected:
    void TearDown() override { fs::remove_all(base_); }
    // Each process gets its own base folder, named by its pid. TearDown removes the whole tree, so
    // every test starts without state files.
    const fs::path base_ = fs::temp_directory_path() / ("kuvot-state-" + std::to_string(::getpid()));
    const fs::path folder_ = base_ / "sensor";
};

} // namespace

TEST_F(StateFolder, FreshFolderStartsWithTheDefaultsAndKeepsEveryStoredCell)
{
    {
        SimulatorRun run(folder_);
        // A fresh eeprom.bin must equal FactoryCells(300), and flash.bin must start as 0x3A00
        // bytes of 0xFF.
        const Cells defaults = FactoryCells(300);
        EXPECT_EQ(FileBytes(folder_ / "eeprom.bin"), Bytes(defaults.begin(), defaults.end()));
        EXPECT_EQ(FileBytes(folder_ / "flash.bin"), Bytes(0x3A00, 0xFF));
        run.writeCell(Cell::IdHigh, 0x12);
        run.writeCell(Cell::IdLow, 0x34);
        EXPECT_EQ(FileBytes(folder_ / "eeprom.bin")[Cell::IdLow], 0x34) << "on disk as soon as it is stored";
    }
    // The first run's scope has closed, so this second run sees only what the files kept.
    // HighFirst over answer[1] turns the stored 0x12 and 0x34 into 0x1234.
    SimulatorRun next(folder_);
    AnswerBuffer answer{};
    const ExchangeResult r =
        Exchange(next.link, next.handle, MakeCommand(Command::Identify), answer.data(), AnswerLength::Identity);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(HighFirst(&answer[1]), 0x1234) << "the next run's sensor has the ID";
}

TEST_F(StateFolder, FlashedProgramIsKeptOnceTheBootloaderHandsOver)
{
    Bytes program(0x3A00, 0xFF);
    {
        SimulatorRun run(folder_);
        // Straight into the bootloader and two blocks through it.
        Exchange(run.link, run.handle, MakeCommand(Command::EnterUpdateMode), run.buffer.data(), 1, 0, false);
        // 333 ms of virtual time pass between EnterUpdateMode and the first bootloader byte.
        // EnterUpdateMode is sent expecting a one-byte answer, with no checksum check.
        run.clock.pause(333);
        // send writes the bytes, then reads and discards as many bytes as it wrote. The extra
        // one-byte read after 0xB5 takes one more byte.
        const auto send = [&](Bytes bytes) {
            run.link.LinkWrite(run.handle, bytes.data(), static_cast<unsigned>(bytes.size()));
            run.link.LinkRead(run.handle, run.buffer.data(), static_cast<unsigned>(bytes.size()));
        };
        send({0xB5});
        run.link.LinkRead(run.handle, run.buffer.data(), 1);
        for (std::uint8_t block = 0; block < 2; ++block) {
            // Each block frame is the block number, a zero byte, 64 payload bytes and a trailing
            // Sum8 of everything before it. The payload is also copied into program; for example,
            // block 1 puts 64..127 into program[64..127].
            Bytes frame{block, 0};
            for (int k = 0; k < 64; ++k)
                frame.push_back(program[block * 64 + k] = static_cast<std::uint8_t>(block * 64 + k));
            frame.push_back(Sum8(frame.data(), frame.size()));
            send(frame);
            ASSERT_EQ(run.link.LinkRead(run.handle, run.buffer.data(), 1), 1);
        }
        // The blocks alone leave flash.bin erased. Only after the two 0xFF bytes does the file
        // hold program and the Updates cell read 1.
        EXPECT_EQ(FileBytes(folder_ / "flash.bin"), Bytes(0x3A00, 0xFF)) << "nothing handed over yet";
        send({0xFF, 0xFF});
        EXPECT_EQ(FileBytes(folder_ / "flash.bin"), program);
        EXPECT_EQ(FileBytes(folder_ / "eeprom.bin")[Cell::Updates], 1);
    }
    SimulatorRun next(folder_);
    EXPECT_EQ(next.sensor().flash(), program);
    EXPECT_EQ(next.sensor().cells()[Cell::Updates], 1);
}

TEST_F(StateFolder, CutOffUpdateWithoutAFlashFileStartsInTheBootloaderRunAfterRun)
{
    // An update-incomplete marker with no flash.bin. Each of two starts must come up in Bootloader
    // mode, hold the all-0xFF flash.bin and keep the marker.
    fs::create_directories(folder_);
    std::ofstream(folder_ / "update-incomplete").flush();
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        VirtualClock clock;
        const std::unique_ptr<SimDriver> driver = MakeSimulatorDriver(clock, folder_);
        EXPECT_EQ(driver->adapter(0).sensor()->mode(), SensorMode::Bootloader);
        EXPECT_EQ(FileBytes(folder_ / "flash.bin"), Bytes(0x3A00, 0xFF)) << "the erased flash, not an empty file";
        EXPECT_TRUE(fs::exists(folder_ / "update-incomplete"));
    }
}

TEST_F(StateFolder, ReadOnlyCellFileIsLeftAsItIsWithTheReason)
{
    SimulatorRun run(folder_);
    const Bytes before = FileBytes(folder_ / "eeprom.bin");
    // With eeprom.bin read-only, the write must fail on disk while the sensor still takes the
    // value.
    fs::permissions(folder_ / "eeprom.bin", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    testing::internal::CaptureStderr();
    run.writeCell(Cell::IdLow, 0x34);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("eeprom.bin des Simulators lässt sich nicht ersetzen: keine Berechtigung"), std::string::npos)
        << said;
    EXPECT_EQ(FileBytes(folder_ / "eeprom.bin"), before);
    // Two entries remain, eeprom.bin and flash.bin, so the failed replace left no temporary file.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 2) << "no temporary file left";
    EXPECT_EQ(run.sensor().cells()[Cell::IdLow], 0x34) << "the sensor goes on";
}

TEST_F(StateFolder, FilesThatAreNoSensorMemoryStopTheStart)
{
    // Each case damages a freshly made folder and expects MakeSimulatorDriver to throw a
    // runtime_error naming the file or folder. Where eeprom.bin exists, it must be unchanged.
    const struct {
        const char* what;
        std::function<void(const fs::path&)> arrange;
        const char* mentions;
    } cases[] = {
        {"short EEPROM file", [](const fs::path& f) { std::ofstream(f / "eeprom.bin") << "0123456789"; },
         "eeprom.bin"},
        {"flash file too long", [](const fs::path& f) { std::ofstream(f / "flash.bin") << std::string(0x4000, 'x'); },
         "flash.bin"},
        {"folder is a file", [](const fs::path& f) { fs::remove(f); std::ofstream(f) << "x"; }, "sensor"},
    };
    for (const auto& c : cases) {
        // remove_all on base_ gives every case a fresh folder. The last case then replaces the
        // folder itself with a plain file.
        fs::remove_all(base_);
        fs::create_directories(folder_);
        c.arrange(folder_);
        const auto before = fs::is_directory(folder_) ? FileBytes(folder_ / "eeprom.bin") : Bytes{};
        VirtualClock clock;
        try {
            MakeSimulatorDriver(clock, folder_);
            ADD_FAILURE() << c.what << ": started";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.mentions), std::string::npos) << c.what << ": " << error.what();
        }
        if (fs::is_directory(folder_)) {
            EXPECT_EQ(FileBytes(folder_ / "eeprom.bin"), before) << c.what << ": left as it was";
        }
    }
}
