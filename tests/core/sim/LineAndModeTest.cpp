/*
 * Checks how the simulated adapter's mode lines and serial line behave. The mode-line tests drive
 * connect and disconnect with chosen pauses and read the CBUS pins back, expecting the sensor to
 * answer the command table only in setup mode. The line tests use the wire log, where each byte
 * carries its sender, start and end time, and the value heard. From it they check byte timing, the
 * echo of written bytes, queue counts, purges, wrong line settings, read time-outs and collisions.
 * All waiting runs on the virtual clock, so time-outs come out exact.
 */
#include "SimFixture.h"

#include <gtest/gtest.h>

using namespace kuvot;
using namespace kuvot::sim;
using namespace kuvot::sim::testing;
using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;

namespace {

bool Identifies(SimBench& bench)
{
    // Succeeds only when all 5 answer bytes arrive and pass the checksum.
    return bench.exchange(MakeCommand(Command::Identify), 5).ok();
}

TEST(ModeLines, ConnectSequenceWithItsPausesReachesSetupMode)
{
    SimBench bench(WithSensorIn(SensorMode::Operating));
    EXPECT_FALSE(Identifies(bench)) << "operating mode is deaf to the command table";
    bench.connect();
    EXPECT_EQ(bench.sensor().mode(), SensorMode::Setup);
    EXPECT_TRUE(Identifies(bench));
    // One connect, one power cycle: the sensor has booted once.
    EXPECT_EQ(bench.sensor().boots(), 1u);
}

TEST(ModeLines, ConnectWithAPauseTooShortFails)
{
    // Each case shortens one of connect's three pauses: supply off, boot with the strap held, and
    // settling before the first request.
    const struct {
        const char* name;
        int offMs, bootMs, settleMs;
        SensorMode after;
    } cases[] = {
        {"supply off too short: no reset", 200, 250, 50, SensorMode::Operating},
        {"strap released before the boot ends", 500, 150, 50, SensorMode::Operating},
        {"identify before the strap settled", 500, 250, 0, SensorMode::Setup},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SimBench bench(WithSensorIn(SensorMode::Operating));
        // The first two cases leave the sensor in operating mode, and the third reaches setup mode
        // but its immediate request goes unanswered.
        bench.connect(c.offMs, c.bootMs, c.settleMs);
        EXPECT_FALSE(Identifies(bench));
        EXPECT_EQ(bench.sensor().mode(), c.after);
    }
}

TEST(ModeLines, DisconnectReturnsToOperatingMode)
{
    SimBench bench;
    ASSERT_TRUE(Identifies(bench));
    bench.disconnect();
    // 300 ms after the disconnect, the sensor is back in operating mode and ignores the command
    // table.
    bench.clock.pause(300);
    EXPECT_EQ(bench.sensor().mode(), SensorMode::Operating);
    EXPECT_FALSE(Identifies(bench));
    // Connecting again works from there.
    bench.connect();
    EXPECT_TRUE(Identifies(bench));
}

TEST(ModeLines, ConnectWhileConnectedStillWorks)
{
    SimBench bench;
    bench.connect();
    EXPECT_TRUE(Identifies(bench));
    // A second connect from setup mode power-cycles the sensor again and still ends in setup mode.
    bench.connect();
    EXPECT_TRUE(Identifies(bench));
}

TEST(ModeLines, CbusPinsFollowTheMaskAndReadBack)
{
    SimBench bench(WithSensorIn(SensorMode::Operating));
    bench.adapter.setInputLevels(0b0001); // CBUS0 high
    std::uint8_t pins = 0;
    ASSERT_EQ(bench.driver.getBitMode(bench.handle, pins), FtOk);
    // Bit 0 comes from the input level set above, and the other set bit is the pulled-up supply
    // line.
    EXPECT_EQ(pins, 0b0101) << "undriven: supply pulled up, strap pulled down";
    // All lines become outputs at the levels read: CBUS0 stays high.
    EXPECT_EQ(bench.link.SetModeLines(bench.handle, kAllCbusOutputs, ModeLine::Cbus2High), 0);
    ASSERT_EQ(bench.adapter.pinLog().size(), 1u);
    // In CBUS bit-bang mode the high nibble of the mask sets pin directions and the low nibble
    // their levels. 0xF5 makes all four pins outputs, with CBUS0 and CBUS2 high.
    EXPECT_EQ(bench.adapter.pinLog()[0].mask, 0xF5);
    EXPECT_EQ(bench.adapter.pinLog()[0].mode, kBitModeCbus);
    // Mode 0x01 with this mask is refused.
    EXPECT_EQ(bench.driver.setBitMode(bench.handle, 0xF0, 0x01), FtInvalidParameter);
}

TEST(ModeLines, EchoComesBackWhateverTheSensorDoes)
{
    AdapterOptions noSensor;
    noSensor.withSensor = false;
    const AdapterOptions options[] = {noSensor, WithSensorIn(SensorMode::Operating), WithSensorIn(SensorMode::Setup)};
    for (const AdapterOptions& o : options) {
        SimBench bench(o);
        // The adapter's own bytes come back with no sensor attached and with the sensor in either
        // mode.
        ASSERT_EQ(bench.write({0xF0, 0xFF, 0xEF}), 0);
        EXPECT_EQ(bench.read(3), (std::vector<std::uint8_t>{0xF0, 0xFF, 0xEF}));
    }
}

TEST(Line, BytesTakeTenBitTimesEachAndTheAnswerFollows)
{
    SimBench bench;
    ASSERT_TRUE(bench.exchange(MakeCommand(Command::Identify), 5).ok());
    const auto& log = bench.adapter.line().log();
    // 3 request bytes plus 5 answer bytes.
    ASSERT_EQ(log.size(), 8u);
    for (const WireByte& b : log)
        EXPECT_EQ(b.end - b.start, 4167us);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(log[i].from, Sender::Adapter);
    EXPECT_EQ(log[1].start, log[0].end) << "written bytes go out back to back";
    EXPECT_EQ(log[3].from, Sender::Sensor);
    // The sensor starts its answer 1 to 5 ms after the last request byte ends.
    EXPECT_GE(log[3].start - log[2].end, 1ms);
    EXPECT_LE(log[3].start - log[2].end, 5ms);
    EXPECT_EQ(bench.adapter.line().adapterBytes(), (std::vector<std::uint8_t>{0xF0, 0xFF, 0xEF}));
    EXPECT_EQ(bench.clock.now(), log.back().end) << "the read returns when the last byte is in";
}

TEST(Line, ReadTimesOutInVirtualTimeWithWhatArrived)
{
    SimBench bench;
    // dropping(35) cuts the 75-byte block to 40 bytes, so the read waits the full 1500 ms and
    // returns what arrived.
    bench.sensor().faults().rules.push_back(FaultRule(AnswerFault::Short).dropping(35));
    bench.write({0xED, 0xFF, 0xEC});
    bench.read(3);
    const auto start = bench.clock.now();
    EXPECT_EQ(bench.link.LinkRead(bench.handle, bench.buffer.data(), 75), 40);
    EXPECT_EQ(bench.clock.now() - start, 1500ms);
}

TEST(Line, StatusShowsTheTransmitQueueDraining)
{
    SimBench bench;
    bench.write({0x02, 0xFF, 0x01});
    unsigned rx = 0, tx = 0, events = 0;
    // The queue starts at 3 and loses one byte as each finishes at 4.17, 8.33 and 12.5 ms, so the
    // checks at 5, 9 and 13 ms see 2, 1 and 0.
    const std::pair<std::chrono::microseconds, unsigned> expected[] = {{0us, 3}, {5ms, 2}, {9ms, 1}, {13ms, 0}};
    const auto start = bench.clock.now();
    for (const auto& [at, queued] : expected) {
        bench.clock.sleepUntil(start + at);
        ASSERT_EQ(bench.driver.getStatus(bench.handle, rx, tx, events), FtOk);
        EXPECT_EQ(tx, queued) << at.count() << " us";
    }
    EXPECT_EQ(rx, 3u) << "the echo";
    bench.clock.pause(100);
    bench.driver.getStatus(bench.handle, rx, tx, events);
    // 3 echo bytes plus the 5-byte answer.
    EXPECT_EQ(rx, 8u) << "echo and answer wait in the receive queue";
}

TEST(Line, PurgeDropsReceivedAndUnsentBytes)
{
    SimBench bench;
    bench.write({0xF0, 0xFF, 0xEF});
    bench.clock.pause(100);
    // After 100 ms the echo and the answer are both queued, and the purge empties the receive
    // queue.
    bench.link.LinkPurge(bench.handle);
    EXPECT_TRUE(bench.read(5).empty());

    bench.write({0xF0, 0xFF, 0xEF});
    bench.link.LinkPurge(bench.handle); // nothing has left the adapter yet
    EXPECT_TRUE(bench.read(3).empty());
    // The frame never reached the line, so the sensor neither answered nor ignored it.
    EXPECT_EQ(bench.sensor().ignoredFrames(), 0u);
}

TEST(Line, WrongLineSettingsLeaveTheSensorDeaf)
{
    SimBench bench;
    // At 9600 baud the sensor hears nothing it can decode.
    ASSERT_EQ(bench.driver.setBaudRate(bench.handle, 9600), FtOk);
    ASSERT_EQ(bench.write({0xF0, 0xFF, 0xEF}), 0);
    EXPECT_EQ(bench.read(3).size(), 3u) << "the adapter still hears itself";
    EXPECT_TRUE(bench.read(5).empty());

    bench.driver.setBaudRate(bench.handle, 2400);
    // Right baud rate but even parity still gets no answer, and setting parity back to 0 restores
    // it.
    bench.driver.setDataCharacteristics(bench.handle, 8, 0, 2); // even parity
    EXPECT_FALSE(Identifies(bench));
    bench.driver.setDataCharacteristics(bench.handle, 8, 0, 0);
    EXPECT_TRUE(Identifies(bench));
}

TEST(Line, StrayBytesAreForgottenAfterAGap)
{
    SimBench bench;
    bench.write({0xF0}); // half a frame, then nothing
    bench.read(1);
    // The lone 0xF0 is dropped after the 100 ms gap, so the next full frame counts as a new
    // request.
    bench.clock.pause(100);
    EXPECT_TRUE(Identifies(bench));
}

TEST(Line, LateAnswerWaitsInTheReceiveQueueUntilAPurge)
{
    for (const bool purge : {false, true}) {
        SCOPED_TRACE(purge ? "purged" : "not purged");
        SimBench bench;
        bench.sensor().faults().rules.push_back(
            FaultRule(AnswerFault::Late).forCommand(Command::Identify).delayedBy(1600ms).only(1));
        EXPECT_FALSE(Identifies(bench));
        bench.clock.pause(200);
        if (purge)
            bench.link.LinkPurge(bench.handle);
        // Without a purge, the five late bytes are read as the next exchange's echo and spoil it,
        // while a purge removes them.
        EXPECT_EQ(Identifies(bench), purge) << "the stray answer is read as the next echo";
    }
}

TEST(Line, SendingIntoAnAnswerGarblesBoth)
{
    SimBench bench;
    bench.write({0xED, 0xFF, 0xEC});
    bench.read(3);
    // 50 ms after the ReadAll echo, the 75-byte block is still going out when the Identify frame
    // is written.
    bench.clock.pause(50); // the block is on the wire
    bench.write({0xF0, 0xFF, 0xEF});
    bench.clock.pause(2000);

    Bytes block, frame;
    // Heard bytes are split into the sensor's block and the adapter's bytes from the first 0xF0
    // on, which skips the earlier ReadAll request.
    for (const WireByte& b : bench.adapter.line().log()) {
        if (b.from == Sender::Sensor)
            block.push_back(b.heard);
        else if (b.value == 0xF0 || !frame.empty())
            frame.push_back(b.heard);
    }
    ASSERT_EQ(block.size(), 75u) << "no identity answer: the sensor heard no frame";
    // The block's last byte no longer matches the Sum8 of the 74 before it, and the frame as heard
    // differs from what was sent.
    EXPECT_NE(Sum8(block.data(), 74), block[74]);
    EXPECT_NE(frame, (Bytes{0xF0, 0xFF, 0xEF}));
    EXPECT_EQ(bench.adapter.line().adapterBytes(), (Bytes{0xED, 0xFF, 0xEC, 0xF0, 0xFF, 0xEF})) << "as sent";
    // 3 echo bytes plus the 75-byte block.
    EXPECT_EQ(bench.read(200).size(), 78u) << "the echo and the block, garbled";

    EXPECT_TRUE(Identifies(bench)) << "a quiet line works again";
}

} // namespace
