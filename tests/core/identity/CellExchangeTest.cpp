// Single cells and the dump over the adapter link, against the simulated
// sensor in virtual time, without a window.
#include "core/identity/CellExchange.h"
#include "core/link/ScriptedDriver.h"
#include "core/sim/SimFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

using namespace kuvot;
using namespace kuvot::sim;
using namespace kuvot::sim::testing;
using namespace std::chrono_literals;

namespace {

using Traced = std::vector<std::pair<int, int>>;

// Every frame the adapter sends is three bytes, so each third adapter byte in the wire log,
// counting from the first, marks the start time of a frame; bytes from the sensor are skipped.
std::vector<Clock::Time> AdapterFrameStarts(SimBench& bench)
{
    std::vector<Clock::Time> starts;
    int n = 0;
    for (const WireByte& byte : bench.adapter.line().log())
        if (byte.from == Sender::Adapter && n++ % 3 == 0)
            starts.push_back(byte.start);
    return starts;
}

} // namespace

TEST(WriteCellVerified, WritesWaitsReadsBackAndConfirms)
{
    SimBench bench;
    Traced traced;
    const CellTrace trace = [&](std::uint8_t cell, std::uint8_t value) { traced.push_back({cell, value}); };
    const auto start = bench.clock.now();

    // The frames checked below are data, address and an 8-bit sum: the write is 0x12, 200 and 0x12
    // + 200 = 0xDA. The read-back is 200, 0xFE and 200 + 0xFE = 0x1C6, kept as 0xC6.
    const int result = WriteCellVerified(bench.link, bench.handle, 200, 0x12, bench.buffer, trace);

    EXPECT_EQ(result, 0x12);
    EXPECT_EQ(bench.sensor().cells()[200], 0x12);
    EXPECT_EQ(bench.adapter.line().adapterBytes(), (std::vector<std::uint8_t>{0x12, 200, 0xDA, 200, 0xFE, 0xC6}));
    // The trace fires once for the written value and once for the value read back, so a confirmed
    // write leaves two equal pairs.
    EXPECT_EQ(traced, (Traced{{200, 0x12}, {200, 0x12}}));
    // Write and echo (12.5 ms), 333 ms for the sensor to store, the read
    // frame and its echo, 250 ms before the answer is taken.
    const auto frames = AdapterFrameStarts(bench);
    ASSERT_EQ(frames.size(), 2u);
    // The lower bound is the store wait plus the write echo; the upper bound leaves 8 ms for byte
    // timing in virtual time.
    EXPECT_GE(frames[1] - frames[0], 333ms + 12ms);
    EXPECT_LT(frames[1] - frames[0], 333ms + 20ms);
    EXPECT_GE(bench.clock.now() - frames[1], 250ms + 12ms);
    EXPECT_LT(bench.clock.now() - start, 700ms);
}

TEST(WriteCellVerified, ReadBackThatDoesNotConfirmGivesMinusOne)
{
    struct Case {
        const char* name;
        std::function<void(SimSensor&)> fault;
        Traced traced; // writing 0x34 to cell 201 (the sensor held 0x2C)
    };
    // Only an accepted read-back adds a second trace entry. A silent, short or mismatched answer
    // leaves just the write, while a cell that keeps its old value shows 0x2C read back before the
    // result becomes -1.
    const Case cases[] = {
        {"silent", [](SimSensor& s) { s.faults().rules.push_back(FaultRule(AnswerFault::Silent).forCellReads()); },
         {{201, 0x34}}},
        {"one byte", [](SimSensor& s) { s.faults().rules.push_back(FaultRule(AnswerFault::Short).forCellReads()); },
         {{201, 0x34}}},
        {"two different bytes",
         [](SimSensor& s) { s.faults().rules.push_back(FaultRule(AnswerFault::BadChecksum).forCellReads()); },
         {{201, 0x34}}},
        {"cell refuses to store", [](SimSensor& s) { s.faults().refusingCells.insert(201); },
         {{201, 0x34}, {201, 0x2C}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimBench bench;
        // The last case relies on cell 201 still holding 0x2C after the refused write, so the
        // starting content is checked first.
        ASSERT_EQ(bench.sensor().cells()[201], 0x2C);
        c.fault(bench.sensor());
        Traced traced;
        EXPECT_EQ(WriteCellVerified(bench.link, bench.handle, 201, 0x34, bench.buffer,
                                    [&](std::uint8_t cell, std::uint8_t value) { traced.push_back({cell, value}); }),
                  -1);
        EXPECT_EQ(traced, c.traced);
    }
}

TEST(WriteCell, AddressesBeyondTheCellsAreNeverSent)
{
    // 254 would read a cell, 255 would start a command: 0xEA there is the
    // update mode.
    for (int cell : {254, 255, 256, -1}) {
        SCOPED_TRACE(cell);
        SimBench bench;
        // Both the plain and the verified write reject the address before any byte goes out, so
        // the sensor never leaves setup mode.
        EXPECT_FALSE(WriteCell(bench.link, bench.handle, cell, 0xEA, bench.buffer));
        EXPECT_EQ(WriteCellVerified(bench.link, bench.handle, cell, 0xEA, bench.buffer, {}), -1);
        EXPECT_TRUE(bench.adapter.line().adapterBytes().empty());
        EXPECT_EQ(bench.sensor().mode(), SensorMode::Setup);
    }
    SimBench bench;
    // 253 is the highest cell a write may reach: 0xFF, 0xFD and their sum 0x1FC cut to 0xFC.
    EXPECT_TRUE(WriteCell(bench.link, bench.handle, 253, 0xFF, bench.buffer));
    EXPECT_EQ(bench.adapter.line().adapterBytes(), (std::vector<std::uint8_t>{0xFF, 0xFD, 0xFC}));
    EXPECT_EQ(bench.sensor().cells()[253], 0xFF);
}

TEST(ReadCell, TakesOnlyTwoEqualBytes)
{
    SimBench bench;
    bench.sensor().cells()[254] = 7;
    // Cell 254 cannot be written but can be read. Its read frame puts 254 in the data byte and
    // 0xFE in the address byte, and 0xFE + 0xFE = 0x1FC is cut to 0xFC.
    EXPECT_EQ(ReadCell(bench.link, bench.handle, 254, bench.buffer), std::optional<std::uint8_t>(7));
    EXPECT_EQ(bench.adapter.line().adapterBytes(), (std::vector<std::uint8_t>{0xFE, 0xFE, 0xFC}));
    bench.sensor().faults().rules.push_back(FaultRule(AnswerFault::BadChecksum).forCellRead(254));
    // When the sensor answers two different bytes, ReadCell gives no value rather than picking one
    // of them.
    EXPECT_EQ(ReadCell(bench.link, bench.handle, 254, bench.buffer), std::nullopt);
}

TEST(DumpCells, ReadsAll256CellsOrNothing)
{
    SimBench bench;
    // Cells hold 255 down to 0, so a dump that is shifted or reversed would not match the sensor.
    for (int i = 0; i < 256; ++i)
        bench.sensor().cells()[i] = static_cast<std::uint8_t>(255 - i);
    ASSERT_TRUE(DumpCells(bench.link, bench.handle, bench.buffer));
    EXPECT_EQ(bench.buffer, bench.sensor().cells());
    EXPECT_EQ(bench.adapter.line().adapterBytes(), (std::vector<std::uint8_t>{0xEC, 0xFF, 0xEB}));

    // The next dump answer loses 56 of its 256 bytes, leaving 200, so the read waits out its
    // timeout and DumpCells reports failure.
    bench.sensor().faults().rules.push_back(FaultRule(AnswerFault::Short).forCommand(0xEC).dropping(56));
    const auto start = bench.clock.now();
    EXPECT_FALSE(DumpCells(bench.link, bench.handle, bench.buffer));
    EXPECT_GE(bench.clock.now() - start, 250ms + 1500ms) << "200 bytes, then the read timed out";
}

TEST(DumpCells, PurgesBothQueuesWhateverCame)
{
    for (const std::size_t arrived : {std::size_t(256), std::size_t(200)}) {
        SCOPED_TRACE(arrived);
        VirtualClock clock;
        test::ScriptedDriver driver(clock);
        AdapterLink link(driver, clock);
        driver.readBytes.assign(arrived, 0x5A);
        AnswerBuffer buffer{};
        // Only a full block of 256 counts as success, yet in both cases the last driver call
        // purges the receive and transmit queues.
        EXPECT_EQ(DumpCells(link, 1, buffer), arrived == 256);
        const std::vector<std::string> calls = driver.callNames();
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.back(), "purge " + std::to_string(kPurgeRx | kPurgeTx));
    }
}

TEST(CellLine, ShowsTheCellInDecimalAndTheValueInHexAndDecimal)
{
    // The cell is shown in plain decimal and the value as two upper-case hex digits with a leading
    // zero, then in decimal.
    EXPECT_EQ(CellLine(23, 128), "Adr:23 -> 0x80 (128)");
    EXPECT_EQ(CellLine(0, 5), "Adr:0 -> 0x05 (5)");
    EXPECT_EQ(CellLine(255, 255), "Adr:255 -> 0xFF (255)");
}
