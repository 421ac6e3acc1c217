/*
 * Drives the simulated sensor's bootloader through its byte-level update dialogue and checks the
 * resulting mode, flash contents, update counter and timing. BootloaderBench adds four steps to
 * SimBench that a run uses in order: enterUpdateMode switches the sensor over, connectDialogue
 * sends the connect byte, sendBlock sends one numbered 64-byte block frame, and end sends the
 * two-byte end frame. Every step reads its own echo first, since the line returns each written
 * byte before any answer. The tests cover a full run, rejected and fault-injected blocks, a silent
 * bootloader, and runs that are broken off or restarted.
 */
#include "SimFixture.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace kuvot;
using namespace kuvot::sim;
using namespace kuvot::sim::testing;
using namespace std::chrono_literals;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds a 67-byte frame: the index low byte first, then 64 data bytes counting up from fill, then
// a Sum8 over the 66 bytes before it. For index 1 and fill 10 the data bytes run from 10 to 73, so
// flash offset 64 + 5 later holds 15.
Bytes BlockFrame(unsigned index, std::uint8_t fill)
{
    Bytes frame{static_cast<std::uint8_t>(index), static_cast<std::uint8_t>(index >> 8)};
    for (unsigned i = 0; i < 64; ++i)
        frame.push_back(static_cast<std::uint8_t>(fill + i));
    frame.push_back(Sum8(frame.data(), frame.size()));
    return frame;
}

struct BootloaderBench : SimBench {
    void enterUpdateMode()
    {
        // The command is answered by a single byte with no checksum, and the sensor is expected to
        // be in the bootloader once the following 333 ms pause has passed.
        exchange(MakeCommand(Command::EnterUpdateMode), 1, 0, false);
        clock.pause(333);
    }
    // The connect byte comes back from the line, then the bootloader's answer.
    Bytes connectDialogue()
    {
        write({0xB5});
        Bytes got = read(1);
        const Bytes second = read(1);
        got.insert(got.end(), second.begin(), second.end());
        return got;
    }
    // Returns the bootloader's answer byte. It returns -2 when fewer than the 67 echoed frame
    // bytes come back, and -1 when the echo arrives but no answer follows.
    int sendBlock(const Bytes& frame)
    {
        write(frame);
        if (read(67).size() != 67)
            return -2;
        const Bytes answer = read(1);
        return answer.empty() ? -1 : answer[0];
    }
    void end()
    {
        // The end frame is two 0xFF bytes, and only their echo is read back.
        write({0xFF, 0xFF});
        read(2);
    }
};

TEST(Bootloader, FullRunFlashesTheImageAndReturnsToOperatingMode)
{
    BootloaderBench bench;
    bench.enterUpdateMode();
    EXPECT_EQ(bench.sensor().mode(), SensorMode::Bootloader);
    EXPECT_EQ(bench.connectDialogue(), (Bytes{0xB5, 0xC5}));
    for (unsigned i = 0; i < 3; ++i) {
        const auto before = bench.clock.now();
        EXPECT_EQ(bench.sendBlock(BlockFrame(i, static_cast<std::uint8_t>(i * 10))), 0x00) << "block " << i;
        // At 4167 us per byte, the 67 echoed bytes take about 279 ms, so the bound asks for at
        // least 20 ms of programming per block on top of the echo.
        EXPECT_GE(bench.clock.now() - before, 67 * 4167us + 20ms) << "echo, then programming time";
    }
    bench.end();
    EXPECT_EQ(bench.sensor().mode(), SensorMode::Operating);
    EXPECT_TRUE(bench.sensor().applicationValid());
    EXPECT_EQ(bench.sensor().cells()[Cell::Updates], 1);
    const Bytes& flash = bench.sensor().flash();
    // Block 0 was sent with fill 0, block 1 with fill 10 (15 at its offset 5) and block 2 with
    // fill 20 (83 at its last offset). Byte 192 is where a fourth block would begin.
    EXPECT_EQ(flash[0], 0);
    EXPECT_EQ(flash[64 + 5], 15);
    EXPECT_EQ(flash[128 + 63], 20 + 63);
    EXPECT_EQ(flash[192], 0xFF) << "untouched flash stays erased";
    // Operating mode: the command table is silent until the next connect.
    EXPECT_FALSE(bench.exchange(MakeCommand(Command::Identify), 5).ok());
    bench.connect();
    EXPECT_TRUE(bench.exchange(MakeCommand(Command::Identify), 5).ok());
}

TEST(Bootloader, RejectsBadBlocksWithFF)
{
    BootloaderBench bench;
    bench.enterUpdateMode();
    bench.connectDialogue();
    Bytes broken = BlockFrame(0, 1);
    // Flipping one bit of the checksum byte makes the frame fail its sum check.
    broken.back() ^= 0x01;
    EXPECT_EQ(bench.sendBlock(broken), 0xFF) << "checksum";
    // Blocks 0 to 231 are accepted, so the application region holds 232 blocks of 64 bytes, 14848
    // bytes in all.
    EXPECT_EQ(bench.sendBlock(BlockFrame(232, 1)), 0xFF) << "past the application region";
    EXPECT_EQ(bench.sendBlock(BlockFrame(231, 1)), 0x00) << "last block of the region";
    // Only block 231 was written, so the start of flash still holds the erased value.
    EXPECT_EQ(bench.sensor().flash()[0], 0xFF);
}

TEST(Bootloader, BlockFaultsAnswerAsToldThenRecover)
{
    BootloaderBench bench;
    // times 1 spoils only the first answer for block 1, while times -1 spoils every answer for
    // block 2, as the two repeats show.
    bench.sensor().faults().blocks[1] = {.answer = 0xFF, .times = 1};
    bench.sensor().faults().blocks[2] = {.answer = 0x42, .times = -1};
    bench.enterUpdateMode();
    bench.connectDialogue();
    EXPECT_EQ(bench.sendBlock(BlockFrame(0, 0)), 0x00);
    EXPECT_EQ(bench.sendBlock(BlockFrame(1, 0)), 0xFF);
    EXPECT_EQ(bench.sendBlock(BlockFrame(1, 0)), 0x00) << "the repeated block goes in";
    EXPECT_EQ(bench.sendBlock(BlockFrame(2, 0)), 0x42);
    EXPECT_EQ(bench.sendBlock(BlockFrame(2, 0)), 0x42);
}

TEST(Bootloader, SilentBootloaderLeavesOnlyTheEcho)
{
    BootloaderBench bench;
    bench.sensor().faults().bootloaderSilent = true;
    bench.enterUpdateMode();
    const auto start = bench.clock.now();
    EXPECT_EQ(bench.connectDialogue(), Bytes{0xB5});
    // The missing answer costs the whole read time-out before connectDialogue returns with just
    // the echo.
    EXPECT_GE(bench.clock.now() - start, 1500ms);
}

TEST(Bootloader, CutOffRunStaysInTheBootloaderUntilASecondRunEnds)
{
    BootloaderBench bench;
    bench.enterUpdateMode();
    bench.connectDialogue();
    ASSERT_EQ(bench.sendBlock(BlockFrame(0, 7)), 0x00);
    // The run breaks off; the sensor is power-cycled and connected again.
    bench.disconnect();
    bench.connect();
    // With only part of an image written, the application stays invalid and the reconnected sensor
    // is found in the bootloader instead of setup mode, deaf to the command table.
    EXPECT_EQ(bench.sensor().mode(), SensorMode::Bootloader);
    EXPECT_FALSE(bench.sensor().applicationValid());
    EXPECT_FALSE(bench.exchange(MakeCommand(Command::Identify), 5).ok());

    // A second update: its update-mode frame goes unanswered, the dialogue works.
    EXPECT_FALSE(bench.exchange(MakeCommand(Command::EnterUpdateMode), 1, 0, false).ok());
    EXPECT_EQ(bench.connectDialogue(), (Bytes{0xB5, 0xC5}));
    EXPECT_EQ(bench.sendBlock(BlockFrame(0, 9)), 0x00);
    bench.end();
    EXPECT_EQ(bench.sensor().mode(), SensorMode::Operating);
    EXPECT_TRUE(bench.sensor().applicationValid());
}

TEST(Bootloader, ReconnectsInTheMiddleOfARun)
{
    BootloaderBench bench;
    bench.enterUpdateMode();
    bench.connectDialogue();
    ASSERT_EQ(bench.sendBlock(BlockFrame(0, 7)), 0x00);
    bench.clock.pause(2000); // the program gave up and starts over
    // After the 2000 ms silence a fresh connect byte is answered just as the first was, and block
    // 0 can be sent again.
    EXPECT_EQ(bench.connectDialogue(), (Bytes{0xB5, 0xC5}));
    EXPECT_EQ(bench.sendBlock(BlockFrame(0, 7)), 0x00);
}

TEST(Bootloader, EndFrameWithoutBlocksKeepsTheOldApplication)
{
    BootloaderBench bench;
    bench.enterUpdateMode();
    bench.connectDialogue();
    bench.end();
    EXPECT_EQ(bench.sensor().mode(), SensorMode::Operating);
    EXPECT_EQ(bench.sensor().cells()[Cell::Updates], 0) << "nothing was replaced";
}

} // namespace
