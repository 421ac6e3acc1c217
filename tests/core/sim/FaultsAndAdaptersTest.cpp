/*
 * Exercises the fault switches of the simulated sensor and of the simulated USB adapters. Answer
 * faults are pushed as FaultRule entries that can be narrowed to a command, to cell reads or to a
 * number of uses, and each test checks the byte count and status an exchange reports. Other
 * switches refuse cell writes, force a calibration status or override measured values. The adapter
 * tests unplug and replug an adapter, shorten writes and detach the sensor cable. They also build
 * a driver by hand to check which adapters enumeration lists and how each one opens.
 */
#include "SimFixture.h"

#include "core/sim/SimulatorSetup.h"

#include <gtest/gtest.h>

using namespace kuvot;
using namespace kuvot::sim;
using namespace kuvot::sim::testing;

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(SensorFaults, SpoilAnswersAsSwitched)
{
    // Each case names a rule and the frame it meets, the answer length and checksum flag passed to
    // exchange, and the byte count and status expected back.
    const struct {
        const char* name;
        FaultRule rule;
        CommandFrame frame;
        int length;
        bool checksum;
        int received;
        AnswerStatus status;
    } cases[] = {
        {"silence", FaultRule(AnswerFault::Silent), MakeCommand(Command::Identify), 5, true, 0, AnswerStatus::Short},
        {"short", FaultRule(AnswerFault::Short), MakeCommand(Command::Identify), 5, true, 4,
         AnswerStatus::Short},
        {"bad checksum", FaultRule(AnswerFault::BadChecksum), MakeCommand(Command::ReadAll), 75, true, 75,
         AnswerStatus::BadChecksum},
        {"bad cell checksum", FaultRule(AnswerFault::BadChecksum).forCellReads(), MakeCellRead(254), 2, true,
         2, AnswerStatus::BadChecksum},
        {"rule for another command", FaultRule(AnswerFault::Silent).forCommand(Command::ReadAll),
         MakeCommand(Command::Identify), 5, true, 5, AnswerStatus::Ok},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh bench per case keeps one rule from carrying over into the next case.
        SimBench bench;
        bench.sensor().faults().rules.push_back(c.rule);
        const ExchangeResult r = bench.exchange(c.frame, c.length, 0, c.checksum);
        EXPECT_EQ(r.received, c.received);
        EXPECT_EQ(r.status, c.status);
    }
}

TEST(SensorFaults, WrongAcknowledgementOfTheGainCommand)
{
    SimBench bench;
    bench.sensor().faults().rules.push_back(FaultRule(AnswerFault::WrongAck));
    // A healthy gain answer is 0xEB, and with this fault the one byte still comes but holds 0x00.
    const ExchangeResult r = bench.exchange(MakeCommand(Command::CalibrateGain), 1, 400, false);
    ASSERT_EQ(r.received, 1);
    EXPECT_EQ(bench.buffer[0], 0x00);
}

TEST(SensorFaults, CountedFaultsWearOff)
{
    SimBench bench;
    // only(2) spoils the first two ReadAll answers, and the third comes through intact.
    bench.sensor().faults().rules.push_back(FaultRule(AnswerFault::BadChecksum).forCommand(Command::ReadAll).only(2));
    EXPECT_FALSE(bench.exchange(MakeCommand(Command::ReadAll), 75).ok());
    EXPECT_FALSE(bench.exchange(MakeCommand(Command::ReadAll), 75).ok());
    EXPECT_TRUE(bench.exchange(MakeCommand(Command::ReadAll), 75).ok());
}

TEST(SensorFaults, RefusingCellKeepsItsValue)
{
    SimBench bench;
    bench.sensor().faults().refusingCells.insert(12);
    SendFrame(bench.link, bench.handle, MakeCellWrite(12, 99), bench.buffer.data());
    SendFrame(bench.link, bench.handle, MakeCellWrite(13, 99), bench.buffer.data());
    // 20 is cell 12's value in a fresh bench, kept because the write was refused, while cell 13
    // beside it takes the new value.
    EXPECT_EQ(bench.sensor().cells()[12], 20);
    EXPECT_EQ(bench.sensor().cells()[13], 99);
}

TEST(SensorFaults, ForcedCalibrationStatus)
{
    SimBench bench;
    bench.sensor().faults().calibrationStatus = 7;
    const Cells before = bench.sensor().cells();
    ASSERT_TRUE(bench.exchange(MakeCommand(Command::CalibrateRef0), 4, 400).ok());
    EXPECT_EQ(bench.buffer[2], 7);
    // The forced status shows in answer byte 2, and the first 24 cells are left as they were.
    EXPECT_TRUE(std::equal(before.begin(), before.begin() + 24, bench.sensor().cells().begin()));
}

TEST(SensorFaults, MeasurementOverridesReachTheBlock)
{
    SimBench bench;
    // Overrides are keyed by byte offset in the 75-byte block and appear there high byte first.
    bench.sensor().measurement().overrides[30] = 512; // ADCTemp
    bench.sensor().measurement().overrides[66] = 1023; // DACLin
    ASSERT_TRUE(bench.exchange(MakeCommand(Command::ReadAll), 75).ok());
    EXPECT_EQ(bench.buffer[30] << 8 | bench.buffer[31], 512);
    EXPECT_EQ(bench.buffer[66] << 8 | bench.buffer[67], 1023);
}

TEST(Adapters, UnpluggedAdapterFailsAndLeavesTheList)
{
    SimBench bench;
    bench.adapter.unplug();
    const std::uint8_t frame[] = {0xF0, 0xFF, 0xEF};
    // -2 means the write failed with no byte sent. Read and mode-line calls fail with -1,
    // enumeration finds no adapter, and the unpowered sensor is off.
    EXPECT_EQ(bench.link.LinkWrite(bench.handle, frame, 3), -2) << "failed and wrote nothing";
    EXPECT_EQ(bench.link.LinkRead(bench.handle, bench.buffer.data(), 3), -1);
    EXPECT_EQ(bench.link.SetModeLines(bench.handle, kAllCbusOutputs, ModeLine::Cbus3Low), -1);
    std::vector<AdapterEntry> list;
    EXPECT_EQ(bench.link.EnumerateAdapters(50, list), 0);
    EXPECT_EQ(bench.sensor().mode(), SensorMode::Off);

    // Plugged back: a fresh open finds a sensor back in its operating mode.
    bench.adapter.plugIn();
    // Replugging does not revive a handle opened before the unplug, so it is closed and the
    // adapter is opened again by its port ID.
    EXPECT_EQ(bench.link.LinkRead(bench.handle, bench.buffer.data(), 3), -1) << "old handles stay dead";
    bench.link.CloseAdapter(bench.handle);
    bench.handle = bench.link.OpenAdapter(bench.adapter.portId(), kSensorBaud);
    ASSERT_NE(bench.handle, 0u);
    // After 250 ms the freshly powered sensor is in operating mode, so a connect is still needed
    // before Identify is answered.
    bench.clock.pause(250);
    EXPECT_EQ(bench.sensor().mode(), SensorMode::Operating);
    bench.connect();
    EXPECT_TRUE(bench.exchange(MakeCommand(Command::Identify), 5).ok());
}

TEST(Adapters, ShortWriteSendsOnlyPartOfTheFrame)
{
    SimBench bench;
    bench.adapter.writeShortBy = 1;
    const std::uint8_t frame[] = {0xF0, 0xFF, 0xEF};
    // writeShortBy 1 lets only 2 of the 3 frame bytes out, and LinkWrite reports -2.
    EXPECT_EQ(bench.link.LinkWrite(bench.handle, frame, 3), -2);
    EXPECT_EQ(bench.read(5).size(), 2u) << "two bytes echoed, no answer to half a frame";
}

TEST(Adapters, PulledSensorCableLeavesTheEchoOnly)
{
    SimBench bench;
    bench.adapter.setSensorAttached(false);
    const ExchangeResult r = bench.exchange(MakeCommand(Command::Identify), 5);
    EXPECT_EQ(r.received, 0);
    // The line log holds only the three adapter bytes: the echo comes back but the sensor sends
    // nothing.
    EXPECT_EQ(bench.adapter.line().log().size(), 3u);
}

TEST(Adapters, ListedByTypeAndEepromWords)
{
    VirtualClock clock;
    SimDriver driver(clock);
    AdapterOptions other;
    other.chipType = 6; // a chip the program does not support
    driver.addAdapter(other);
    AdapterOptions ftx;
    ftx.chipType = FtChipFtX;
    ftx.word67 = 0xFFFF;
    ftx.word68 = 0xFFFF;
    driver.addAdapter(ftx);
    AdapterOptions r;
    r.withSensor = false;
    r.word67 = 0x0000;
    r.word68 = 0x0000;
    driver.addAdapter(r);

    // Adapter 0 has an unsupported chip type, so ReadPortId fails for it and enumeration lists
    // only adapters 1 and 2, in device order.
    AdapterLink link(driver, clock);
    PortId id = 0;
    EXPECT_EQ(link.ReadPortId(0, id), FtUnsupportedType);
    std::vector<AdapterEntry> list;
    ASSERT_EQ(link.EnumerateAdapters(50, list), 2);
    EXPECT_EQ(list[0].deviceIndex, 1u);
    EXPECT_EQ(list[0].portId, 0x5A0F082Eu);
    EXPECT_EQ(list[1].portId, 0xA5F0F7D1u);

    // Opening by port ID reaches device 1, and a second open of that device fails while the first
    // handle is held.
    const FtHandle handle = link.OpenAdapter(0x5A0F082E, kSensorBaud);
    ASSERT_NE(handle, 0u);
    EXPECT_EQ(driver.adapterOf(handle), &driver.adapter(1));
    FtHandle second = 0;
    EXPECT_EQ(driver.open(1, second), FtDeviceNotOpened) << "one open at a time";
    link.CloseAdapter(handle);

    // An adapter whose EEPROM read fails, or which cannot be opened, drops out of the list, so the
    // count falls to 1 and then to 0.
    driver.adapter(2).eepromFails = true;
    EXPECT_EQ(link.EnumerateAdapters(50, list), 1);
    driver.adapter(1).openFails = true;
    EXPECT_EQ(link.EnumerateAdapters(50, list), 0);
}

TEST(Adapters, SimulatorSetupIsOneFt232rWithASensor)
{
    VirtualClock clock;
    // MakeSimulatorDriver builds exactly one FT232R adapter with a fixed port ID, its sensor
    // already in operating mode.
    const std::unique_ptr<SimDriver> driver = MakeSimulatorDriver(clock);
    ASSERT_EQ(driver->adapterCount(), 1u);
    EXPECT_EQ(driver->adapter(0).options().chipType, FtChipFt232R);
    ASSERT_NE(driver->adapter(0).sensor(), nullptr);
    EXPECT_EQ(driver->adapter(0).sensor()->mode(), SensorMode::Operating);
    EXPECT_EQ(driver->adapter(0).portId(), 3166202780u);
}

} // namespace
