/*
 * Drives the reference, counter and gain exchanges over a simulated adapter and sensor, with a
 * fresh SimBench per case. Each case first sets the sensor's cells or fault rules, then runs one
 * exchange. It checks the outcome, the answer bytes, the exact three bytes the adapter sent and,
 * for references, the time that passed. Fault rules are limited to one command or to cell reads,
 * so a fault hits only the exchange under test. Passing handle 0 must give LinkNotOpen with
 * nothing sent.
 */
#include "core/calibration/CounterRead.h"
#include "core/calibration/GainCommand.h"
#include "core/calibration/ReferenceExchange.h"
#include "core/sim/SimFixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kuvot;
using namespace kuvot::sim;
using namespace kuvot::sim::testing;

namespace {

using Bytes = std::vector<std::uint8_t>;
using SensorSetup = std::function<void(SimSensor&)>;

void SetRef1(SimSensor& sensor, int value)
{
    // Ref1 is stored high byte first in cells 2 and 3: 300 gives 0x01 and 0x2C.
    sensor.cells()[2] = static_cast<std::uint8_t>(value >> 8);
    sensor.cells()[3] = static_cast<std::uint8_t>(value);
}

FaultRule Fault(AnswerFault kind, std::uint8_t command)
{
    // The rule applies only when the given command is answered, so other exchanges are unaffected.
    return FaultRule(kind).forCommand(command);
}

} // namespace

TEST(ReferenceExchange, ClassifiesTheSensorsAnswer)
{
    const struct Case {
        const char* name;
        std::uint8_t command;
        SensorSetup setup;
        ReferenceResult result;
        // -1 means the value is not checked.
        int value;
        Bytes answer; // as it lies in the answer buffer; empty: not checked
    } cases[] = {
        {"3000, upper", Command::CalibrateRef1, [](SimSensor& s) { s.faults().referenceReading = 3000; },
         ReferenceResult::Calibrated, 3000, {0x0B, 0xB8, 0x00, 0xC3}},
        {"1532, checksum past 255", Command::CalibrateRef1, [](SimSensor& s) { s.faults().referenceReading = 1532; },
         ReferenceResult::Calibrated, 1532, {0x05, 0xFC, 0x00, 0x01}},
        {"lower too close to the upper", Command::CalibrateRef0,
         [](SimSensor& s) {
             // A lower reading of 256 against an upper of 300 is expected to give
             // DifferenceTooSmall.
             s.faults().referenceReading = 256;
             SetRef1(s, 300);
         },
         ReferenceResult::DifferenceTooSmall, 256, {0x01, 0x00, 0x01, 0x02}},
        {"other status", Command::CalibrateRef0, [](SimSensor& s) { s.faults().calibrationStatus = 7; },
         ReferenceResult::OtherStatus, -1, {}},
        {"silence", Command::CalibrateRef0,
         [](SimSensor& s) { s.faults().rules.push_back(Fault(AnswerFault::Silent, Command::CalibrateRef0)); },
         ReferenceResult::TransmissionFault, 0, {}},
        {"three bytes", Command::CalibrateRef1,
         [](SimSensor& s) { s.faults().rules.push_back(Fault(AnswerFault::Short, Command::CalibrateRef1)); },
         ReferenceResult::TransmissionFault, 0, {}},
        {"wrong checksum", Command::CalibrateRef0,
         [](SimSensor& s) { s.faults().rules.push_back(Fault(AnswerFault::BadChecksum, Command::CalibrateRef0)); },
         ReferenceResult::TransmissionFault, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimBench bench;
        c.setup(bench.sensor());
        const auto start = bench.nowMs();
        const ReferenceOutcome outcome = ReferenceExchange(bench.link, bench.handle, c.command, bench.buffer);
        EXPECT_EQ(outcome.result, c.result);
        if (c.value >= 0) {
            EXPECT_EQ(outcome.value, c.value);
        }
        // In the expected answers, the first two bytes are the value, high byte first. The third
        // is 0 for calibrated and 1 for too small a difference. The fourth is the low byte of the
        // sum of the first three: 0x05 + 0xFC + 0x00 = 0x101 gives 0x01.
        if (!c.answer.empty()) {
            EXPECT_EQ(Bytes(bench.buffer.begin(), bench.buffer.begin() + 4), c.answer);
        }
        // The frame is the command, 0xFF and the low byte of their sum: 0xEB + 0xFF = 0x1EA is
        // sent as 0xEA, hence command - 1.
        EXPECT_EQ(bench.driver.adapter(0).line().adapterBytes(), (Bytes{c.command, 0xFF, std::uint8_t(c.command - 1)}));
        // Frame and echo 12.5 ms, the sensor's 400 ms, then the answer (or the time-out).
        EXPECT_GE(bench.nowMs() - start, 12 + 400);
    }
}

TEST(ReferenceExchange, UnopenedLinkSendsNothing)
{
    SimBench bench;
    const auto start = bench.nowMs();
    EXPECT_EQ(ReferenceExchange(bench.link, 0, Command::CalibrateRef0, bench.buffer).result,
              ReferenceResult::LinkNotOpen);
    EXPECT_TRUE(bench.driver.adapter(0).line().adapterBytes().empty());
    // The clock has not moved either: an unopened link gives up before any wait.
    EXPECT_EQ(bench.nowMs(), start);
}

TEST(ReferenceExchange, EndOfStepDropsStrayBytesAndWaits)
{
    SimBench bench;
    // An answer that arrives after its reader gave up stays in the queue.
    bench.write({0xEE, 0xFF, 0xED});
    // The pause lets the stray answer reach the queue before the step ends.
    bench.clock.pause(1000);
    const auto start = bench.nowMs();
    EndReferenceStep(bench.link, bench.handle);
    // The step waits exactly 250 ms of virtual time after dropping what was queued.
    EXPECT_EQ(bench.nowMs() - start, 250);
    EXPECT_TRUE(bench.read(1).empty()) << "purged";
}

TEST(CounterRead, ValidOnlyForTwoEqualBytes)
{
    const struct Case {
        const char* name;
        std::uint8_t cell;
        SensorSetup setup;
        std::optional<std::uint8_t> value;
    } cases[] = {
        {"updates 3", Cell::Updates, [](SimSensor& s) { s.cells()[Cell::Updates] = 3; }, 3},
        {"upper 7", Cell::UpperRefCalibrations, [](SimSensor& s) { s.cells()[Cell::UpperRefCalibrations] = 7; }, 7},
        {"lower 5", Cell::LowerRefCalibrations, [](SimSensor& s) { s.cells()[Cell::LowerRefCalibrations] = 5; }, 5},
        {"gain 0", Cell::GainCalibrations, [](SimSensor& s) { s.cells()[Cell::GainCalibrations] = 0; }, 0},
        {"4 5", Cell::UpperRefCalibrations,
         [](SimSensor& s) {
             s.cells()[Cell::UpperRefCalibrations] = 4;
             // The cell holds 4, but a bad checksum on just this read must still make it invalid.
             s.faults().rules.push_back(FaultRule(AnswerFault::BadChecksum).forCellRead(Cell::UpperRefCalibrations));
         },
         std::nullopt},
        {"one byte", Cell::LowerRefCalibrations,
         [](SimSensor& s) { s.faults().rules.push_back(FaultRule(AnswerFault::Short).forCellReads()); }, std::nullopt},
        {"silence", Cell::Updates,
         [](SimSensor& s) { s.faults().rules.push_back(FaultRule(AnswerFault::Silent).forCellReads()); }, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimBench bench;
        c.setup(bench.sensor());
        EXPECT_EQ(CounterRead(bench.link, bench.handle, c.cell, bench.buffer), c.value);
        // Counter reads send 0xFE as the second byte, so the third is cell + 0xFE modulo 256, that
        // is cell - 2.
        EXPECT_EQ(bench.driver.adapter(0).line().adapterBytes(), (Bytes{c.cell, 0xFE, std::uint8_t(c.cell - 2)}));
    }
}

TEST(CounterRead, UnopenedLinkSendsNothing)
{
    SimBench bench;
    EXPECT_EQ(CounterRead(bench.link, 0, Cell::Updates, bench.buffer), std::nullopt);
    EXPECT_TRUE(bench.driver.adapter(0).line().adapterBytes().empty());
}

TEST(GainCommand, OnlyTheAcknowledgementCounts)
{
    const struct Case {
        const char* name;
        SensorSetup setup;
        GainCommandResult result;
    } cases[] = {
        {"0xEB", [](SimSensor&) {}, GainCommandResult::Accepted},
        {"0x00", [](SimSensor& s) { s.faults().rules.push_back(Fault(AnswerFault::WrongAck, 0xEB)); },
         GainCommandResult::Refused},
        {"nothing", [](SimSensor& s) { s.faults().rules.push_back(Fault(AnswerFault::Silent, 0xEB)); },
         GainCommandResult::Refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimBench bench;
        c.setup(bench.sensor());
        EXPECT_EQ(GainCommand(bench.link, bench.handle, bench.buffer), c.result);
        // Silence and a wrong acknowledgement both count as Refused, and the frame sent is the
        // same in every case.
        EXPECT_EQ(bench.driver.adapter(0).line().adapterBytes(), (Bytes{0xEB, 0xFF, 0xEA}));
    }
    SimBench bench;
    // Handle 0 gives LinkNotOpen and nothing reaches the adapter.
    EXPECT_EQ(GainCommand(bench.link, 0, bench.buffer), GainCommandResult::LinkNotOpen);
    EXPECT_TRUE(bench.driver.adapter(0).line().adapterBytes().empty());
}
