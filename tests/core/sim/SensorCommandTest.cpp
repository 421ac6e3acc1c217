/*
 * Checks the simulated sensor's command table on a fresh bench: which requests are answered and at
 * what length, and what cell reads, writes and the dump return. It also checks how reference and
 * gain calibrations change cells and counters, and how measurements in the 75-byte block move.
 * Each exchange sends a 3-byte frame, then reads the echo and the stated answer length after an
 * optional pause; the flag is false for the dump, gain and update-mode answers. Requests the
 * sensor leaves unanswered cost the full read time-out. A request that arrives while written cells
 * are being stored is lost and counted by ignoredFrames.
 */
#include "SimFixture.h"

#include <gtest/gtest.h>

using namespace kuvot;
using namespace kuvot::sim;
using namespace kuvot::sim::testing;

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(SensorCommands, AnswerEveryRowOfTheTable)
{
    const Bytes identity{0x17, 0x01, 0x2C, 0x19, 0x5D}; // V2.3, ID 300, needs V2.5x
    // Cell reads and the dump are read after 250 ms and calibrations after 400 ms, while the other
    // rows are read at once.
    struct Case {
        const char* name;
        CommandFrame frame;
        int length;
        int pauseMs;
        bool checksum;
        Bytes expected; // empty: only length and checksum are checked
    } cases[] = {
        {"identify", MakeCommand(Command::Identify), 5, 0, true, identity},
        {"version query", MakeCommand(Command::VersionQuery), 5, 0, true, identity},
        {"read all", MakeCommand(Command::ReadAll), 75, 0, true, {}},
        {"read cell 23", MakeCellRead(23), 2, 250, true, {64, 64}},
        {"read ID high", MakeCellRead(Cell::IdHigh), 2, 250, true, {0x01, 0x01}},
        {"update counter", MakeCellRead(Cell::Updates), 2, 250, true, {0, 0}},
        {"upper-reference counter", MakeCellRead(Cell::UpperRefCalibrations), 2, 250, true, {2, 2}},
        {"lower-reference counter", MakeCellRead(Cell::LowerRefCalibrations), 2, 250, true, {2, 2}},
        {"gain counter", MakeCellRead(Cell::GainCalibrations), 2, 250, true, {1, 1}},
        {"dump", MakeCommand(Command::DumpCells), 256, 250, false, {}},
        {"lower reference", MakeCommand(Command::CalibrateRef0), 4, 400, true, {}},
        {"upper reference", MakeCommand(Command::CalibrateRef1), 4, 400, true, {}},
        {"gain", MakeCommand(Command::CalibrateGain), 1, 400, false, {0xEB}},
        {"update mode", MakeCommand(Command::EnterUpdateMode), 1, 0, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimBench bench;
        const ExchangeResult r = bench.exchange(c.frame, c.length, c.pauseMs, c.checksum);
        EXPECT_TRUE(r.ok()) << "received " << r.received;
        if (!c.expected.empty()) {
            // A cell read answers its value twice, for example 64, 64 for cell 23 in a fresh
            // bench.
            EXPECT_EQ(bench.answer(r), c.expected);
        }
        // No row's frame arrives during a cell store, so none is ignored.
        EXPECT_EQ(bench.sensor().ignoredFrames(), 0u);
    }
}

TEST(SensorCommands, RequestsWithoutAnAnswerCostTheReadTimeout)
{
    const struct {
        const char* name;
        CommandFrame frame;
    } cases[] = {
        {"unknown command", MakeCommand(0x01)},
        {"bad request checksum", {0xED, 0xFF, 0xED}},
        {"cell write", MakeCellWrite(9, 200)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SimBench bench;
        const auto start = bench.nowMs();
        const ExchangeResult r = bench.exchange(c.frame, 5);
        // An unknown command, a bad request checksum and a cell write all leave the 5-byte read
        // with nothing.
        EXPECT_EQ(r.received, 0);
        // Echo on the wire (12.5 ms), then the whole 1500 ms time-out, in virtual time.
        EXPECT_EQ(bench.nowMs() - start, 12 + 1500);
    }
}

TEST(SensorCommands, ReadAllCarriesCellsMeasurementsAndIdentity)
{
    SimBench bench;
    const ExchangeResult r = bench.exchange(MakeCommand(Command::ReadAll), 75);
    ASSERT_TRUE(r.ok());
    const Cells& cells = bench.sensor().cells();
    // The block's first 24 bytes are cells 0 to 23, and bytes 70 to 73 repeat the first four
    // identity bytes.
    EXPECT_TRUE(std::equal(cells.begin(), cells.begin() + 24, bench.buffer.begin()));
    EXPECT_EQ(Bytes(bench.buffer.begin() + 70, bench.buffer.begin() + 74), (Bytes{0x17, 0x01, 0x2C, 0x19}));
    // ADCTemp sits at bytes 30 and 31, high byte first, near mid-scale.
    const int adcTemp = bench.buffer[30] << 8 | bench.buffer[31];
    EXPECT_NEAR(adcTemp, 512, 30);
    for (int k = 0; k < 3; ++k) {
        // Bytes 24 to 29 hold three 10-bit readings, high byte first, each within 0 to 1023.
        const int value = bench.buffer[24 + 2 * k] << 8 | bench.buffer[25 + 2 * k];
        EXPECT_GE(value, 0);
        EXPECT_LE(value, 1023);
    }
}

TEST(SensorCommands, DumpIsTheWholeCellMemory)
{
    SimBench bench;
    const ExchangeResult r = bench.exchange(MakeCommand(Command::DumpCells), 256, 250, false);
    ASSERT_TRUE(r.ok());
    // 256 bytes, one per cell.
    EXPECT_TRUE(std::equal(bench.sensor().cells().begin(), bench.sensor().cells().end(), bench.buffer.begin()));
}

TEST(SensorCommands, WritesStoreUpToCell253AndReadBackOnceStored)
{
    SimBench bench;
    SendFrame(bench.link, bench.handle, MakeCellWrite(9, 200), bench.buffer.data());
    SendFrame(bench.link, bench.handle, MakeCellWrite(253, 0xFF), bench.buffer.data());
    EXPECT_EQ(bench.sensor().cells()[9], 200);
    EXPECT_EQ(bench.sensor().cells()[253], 0xFF);
    // The read comes right after the two writes, while cells are still being stored, so it is
    // dropped and counted.
    EXPECT_FALSE(bench.exchange(MakeCellRead(9), 2, 250).ok()) << "lost while the cells are being stored";
    EXPECT_EQ(bench.sensor().ignoredFrames(), 1u);

    SendFrame(bench.link, bench.handle, MakeCellWrite(9, 201), bench.buffer.data());
    // Waiting 15 ms after a single write is enough for the following read to be answered.
    bench.clock.pause(15); // its store time
    const ExchangeResult r = bench.exchange(MakeCellRead(9), 2, 250);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(bench.answer(r), (Bytes{201, 201}));
}

TEST(SensorCommands, SendAllFramesBackToBackAreAllStored)
{
    SimBench bench;
    for (std::uint8_t i = 0; i < 24; ++i)
        SendFrame(bench.link, bench.handle, MakeCellWrite(i, static_cast<std::uint8_t>(100 + i)), bench.buffer.data());
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(bench.sensor().cells()[i], 100 + i) << "cell " << i;
}

TEST(SensorCommands, ReferenceCalibrationsStoreAndCount)
{
    SimBench bench;
    Cells& cells = bench.sensor().cells();
    cells[0] = cells[1] = 0; // Ref0 0, so that the new value shows
    auto r = bench.exchange(MakeCommand(Command::CalibrateRef0), 4, 400);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(bench.buffer[2], 0) << "status: calibrated";
    const int lower = bench.buffer[0] << 8 | bench.buffer[1];
    // The lower reference goes into cells 0 and 1 high byte first, and its counter rises from 2 to
    // 3.
    EXPECT_EQ((cells[0] << 8 | cells[1]), lower);
    EXPECT_NEAR(lower, 531, 20);
    EXPECT_EQ(cells[Cell::LowerRefCalibrations], 3);

    // Clearing cells 21 and 22 shows that the upper-reference run writes the temperature reference
    // there, besides the reference in cells 2 and 3.
    cells[21] = cells[22] = 0;
    r = bench.exchange(MakeCommand(Command::CalibrateRef1), 4, 400);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(bench.buffer[2], 0);
    EXPECT_EQ((cells[2] << 8 | cells[3]), bench.buffer[0] << 8 | bench.buffer[1]);
    EXPECT_NEAR((cells[21] << 8 | cells[22]), 512, 30) << "temperature reference taken";
    EXPECT_EQ(cells[Cell::UpperRefCalibrations], 3);
}

TEST(SensorCommands, ReferencesTooCloseGiveStatusOneAndKeepTheOldValue)
{
    SimBench bench;
    Cells& cells = bench.sensor().cells();
    // With every span at 0, the covered and uncovered readings are the same.
    bench.sensor().measurement().setSpan(0, 0);
    bench.sensor().measurement().setSpan(1, 0);
    bench.sensor().measurement().setSpan(2, 0);
    cells[0] = cells[1] = 0;
    const auto r = bench.exchange(MakeCommand(Command::CalibrateRef1), 4, 400);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(bench.buffer[2], 0);
    // 0x11 in both cells stands as the old lower reference, so any write would show.
    cells[0] = cells[1] = 0x11;
    const Cells before = cells;
    const auto lower = bench.exchange(MakeCommand(Command::CalibrateRef0), 4, 400);
    ASSERT_TRUE(lower.ok());
    EXPECT_EQ(bench.buffer[2], 1) << "flat signal: the references cannot be told apart";
    // Status 1 leaves all of the first 24 cells untouched.
    EXPECT_TRUE(std::equal(before.begin(), before.begin() + 24, cells.begin()));
}

TEST(SensorCommands, CalibrationAnswersAfterItsMeasuringTime)
{
    SimBench bench;
    const auto start = bench.nowMs();
    const auto r = bench.exchange(MakeCommand(Command::CalibrateRef0), 4); // no pause: the read waits
    ASSERT_TRUE(r.ok());
    // 12.5 ms frame, 300 ms measuring, 16.7 ms answer.
    EXPECT_GE(bench.nowMs() - start, 12 + 300 + 16);
    EXPECT_LT(bench.nowMs() - start, 400) << "the program's 400 ms pause is enough";
}

TEST(SensorCommands, GainCalibrationSetsThePotentiometers)
{
    SimBench bench;
    Cells& cells = bench.sensor().cells();
    // Starting all three gains at 0 shows that calibration moves each of them.
    cells[18] = cells[19] = cells[20] = 0;
    const auto r = bench.exchange(MakeCommand(Command::CalibrateGain), 1, 400, false);
    ASSERT_TRUE(r.ok());
    for (int k = 18; k <= 20; ++k) {
        EXPECT_GT(cells[k], 0);
        EXPECT_LT(cells[k], 128) << "a healthy sensor ends inside the range";
    }
    // The gain counter rises from 1 to 2.
    EXPECT_EQ(cells[Cell::GainCalibrations], 2);

    bench.sensor().measurement().setSpan(1, 0); // channel 1 gets no signal
    bench.exchange(MakeCommand(Command::CalibrateGain), 1, 400, false);
    // With no signal on channel 1, its gain is driven to 255, while a healthy run ends below 128.
    EXPECT_EQ(cells[19], 255) << "the gain runs to its end";
}

TEST(SensorCommands, MeasurementsMoveButRepeatWithTheSeed)
{
    // Each call builds a fresh bench, so equal results show that the noise is seeded the same way
    // every time.
    auto readings = [] {
        SimBench bench;
        std::vector<Bytes> blocks;
        for (int i = 0; i < 12; ++i) {
            bench.exchange(MakeCommand(Command::ReadAll), 75);
            blocks.emplace_back(bench.buffer.begin(), bench.buffer.begin() + 75);
            bench.clock.pause(400);
        }
        return blocks;
    };
    const std::vector<Bytes> first = readings();
    EXPECT_EQ(first, readings()) << "seeded: the same numbers every run";
    bool outputOn = false, outputOff = false;
    std::set<int> sums;
    for (const Bytes& block : first) {
        (block[52] & 1 ? outputOn : outputOff) = true;
        sums.insert(block[50] << 8 | block[51]);
    }
    EXPECT_TRUE(outputOn && outputOff) << "the output switches over one cycle of the material";
    EXPECT_GT(sums.size(), 6u);
}

TEST(SensorCommands, AcquisitionDelayChangesThePeakDifference)
{
    SimBench bench;
    // Writes the delay code to cell 11 as code * 0x15, waits 500 ms, and returns the absolute
    // difference of the high-first words at bytes 32 and 34.
    auto differenceOfChannel0 = [&bench](std::uint8_t code) {
        SendFrame(bench.link, bench.handle, MakeCellWrite(11, static_cast<std::uint8_t>(code * 0x15)),
                  bench.buffer.data());
        bench.clock.pause(500); // as the calibration waits
        bench.exchange(MakeCommand(Command::ReadAll), 75);
        const int x = bench.buffer[32] << 8 | bench.buffer[33];
        const int y = bench.buffer[34] << 8 | bench.buffer[35];
        return std::abs(y - x);
    };
    // Code 1 is channel 0's best delay, so every other code must give a larger difference.
    const int atBest = differenceOfChannel0(1);
    for (std::uint8_t code : {0, 2, 3})
        EXPECT_GT(differenceOfChannel0(code), atBest) << "code " << int(code);
}

} // namespace
