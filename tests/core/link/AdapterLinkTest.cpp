/*
 * Tests AdapterLink against a ScriptedDriver that records each call with its virtual time and
 * returns scripted statuses, byte counts and pin levels. Each fixture test starts with a fresh
 * virtual clock, driver and link, and clears the call log where earlier calls in the same test
 * would get in the way. The cases cover: computing a port identity from EEPROM words 67 and 68;
 * listing supported adapters; opening one by that identity and configuring its line; draining the
 * queue before closing; the result codes of writes and reads; purging; and setting the CBUS mode
 * lines through the bit mode.
 */
#include "ScriptedDriver.h"
#include "core/link/AdapterLink.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <optional>

using namespace kuvot;
using kuvot::test::ScriptedDevice;
using kuvot::test::ScriptedDriver;
using Strings = std::vector<std::string>;

namespace {

struct LinkFixture : ::testing::Test {
    VirtualClock clock;
    ScriptedDriver driver{clock};
    AdapterLink link{driver, clock};

    // A supported adapter whose PortId is easy to tell apart from the others.
    static ScriptedDevice Adapter(std::uint16_t tag, unsigned type = FtChipFt232R)
    {
        ScriptedDevice device;
        device.type = type;
        device.word67 = tag;
        // Word 68 is the complement of word 67, so adapters built from different tags get
        // different word pairs and therefore different PortIds.
        device.word68 = static_cast<std::uint16_t>(~tag);
        return device;
    }
    static PortId PortIdOf(const ScriptedDevice& device) { return ComputePortId(device.word67, device.word68); }
};

} // namespace

TEST(PortId, WorkedExamples)
{
    struct Case {
        std::uint16_t w67, w68;
        PortId expected;
    } cases[] = {
        {0x1234, 0x5678, 3166202780u},
        {0xFFFF, 0xFFFF, 0x5A0F082Eu},
        {0x0000, 0x0000, 0xA5F0F7D1u},
    };
    // The expected values are fixed results of ComputePortId for these word pairs, so any change
    // to the computation shows up here.
    for (const Case& c : cases)
        EXPECT_EQ(ComputePortId(c.w67, c.w68), c.expected) << std::hex << c.w67 << " " << c.w68;
}

TEST_F(LinkFixture, ReadPortIdReadsWords67And68OnAnOpenHandleAndClosesIt)
{
    ScriptedDevice device;
    device.word67 = 0x1234;
    device.word68 = 0x5678;
    driver.devices = {device};
    PortId id = 0;
    // Device 0 opens as handle 100, which both EEPROM reads and the close use; the handle is
    // closed after both words are read.
    EXPECT_EQ(link.ReadPortId(0, id), FtOk);
    EXPECT_EQ(id, 3166202780u);
    EXPECT_EQ(driver.callNames(),
              (Strings{"getDeviceInfoDetail 0", "open 0", "readEE 100 67", "readEE 100 68", "close 100"}));
}

TEST_F(LinkFixture, ReadPortIdStatuses)
{
    struct Case {
        const char* name;
        ScriptedDevice device;
        int expected;
        bool opened;
    } cases[] = {
        {"FT232R", Adapter(1, FtChipFt232R), FtOk, true},
        {"FT-X", Adapter(1, FtChipFtX), FtOk, true},
        {"unknown chip", Adapter(1, 3), FtUnsupportedType, false},
        {"FT232H", Adapter(1, 8), FtUnsupportedType, false},
        {"details fail", [] { auto d = Adapter(1); d.infoStatus = FtIoError; return d; }(), FtIoError, false},
        {"open fails", [] { auto d = Adapter(1); d.openStatus = FtDeviceNotOpened; return d; }(),
         FtDeviceNotOpened, true},
        {"word 68 unreadable", [] { auto d = Adapter(1); d.word68Status = FtEepromReadFailed; return d; }(),
         FtEepromReadFailed, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        driver.devices = {c.device};
        driver.calls.clear();
        PortId id = 0;
        EXPECT_EQ(link.ReadPortId(0, id), c.expected);
        // The chip type is checked from the device details before any open, so unsupported chips
        // and failed details never open. A failed open returns its status and leaves nothing to
        // close.
        EXPECT_EQ(driver.callsStartingWith("open").size(), c.opened ? 1u : 0u);
        // A handle that was opened is closed again, whatever the EEPROM said.
        const bool handleOpened = c.opened && c.device.openStatus == FtOk;
        EXPECT_EQ(driver.callsStartingWith("close").size(), handleOpened ? 1u : 0u);
    }
}

TEST_F(LinkFixture, UnsupportedChipBeforeSupportedOnesIsSkipped)
{
    driver.devices = {Adapter(7, 3), Adapter(1), Adapter(2, FtChipFtX)};
    std::vector<AdapterEntry> list;
    // The unsupported chip at index 0 is left out, and each entry keeps the driver's device index
    // rather than its place in the list.
    ASSERT_EQ(link.EnumerateAdapters(50, list), 2);
    EXPECT_EQ(list[0].deviceIndex, 1u);
    EXPECT_EQ(list[0].portId, PortIdOf(driver.devices[1]));
    EXPECT_EQ(list[1].deviceIndex, 2u);
    EXPECT_EQ(list[1].portId, PortIdOf(driver.devices[2]));

    driver.calls.clear();
    // OpenAdapter finds the adapter by PortId and opens its driver index, here 2.
    EXPECT_EQ(link.OpenAdapter(PortIdOf(driver.devices[2]), kSensorBaud), ScriptedDriver::handleOf(2));
    EXPECT_EQ(driver.callsStartingWith("open").back(), "open 2");
}

TEST_F(LinkFixture, EnumerationSkipsAdaptersThatFailAndSurvivesAFailedList)
{
    driver.devices = {Adapter(1), Adapter(2), Adapter(3)};
    driver.devices[0].openStatus = FtDeviceNotOpened;
    driver.devices[1].word68Status = FtEepromReadFailed;
    std::vector<AdapterEntry> list{{9, 9}};
    // The adapter that will not open and the one whose word 68 fails are dropped. The preset entry
    // {9, 9} is gone, so the list is rebuilt rather than appended to.
    ASSERT_EQ(link.EnumerateAdapters(50, list), 1);
    EXPECT_EQ(list[0].deviceIndex, 2u);

    driver.listStatus = FtIoError;
    // When the driver cannot list its devices, the count is 0 and the list ends empty.
    EXPECT_EQ(link.EnumerateAdapters(50, list), 0);
    EXPECT_TRUE(list.empty());
}

TEST_F(LinkFixture, EnumerationLimits)
{
    for (std::uint16_t i = 0; i < 60; ++i)
        driver.devices.push_back(Adapter(i));
    std::vector<AdapterEntry> list;

    // With 60 adapters the cap of 50 holds, and the last entry is device 49.
    EXPECT_EQ(link.EnumerateAdapters(50, list), 50);
    EXPECT_EQ(list.back().deviceIndex, 49u);

    // Stops asking the driver once the list is full.
    driver.calls.clear();
    EXPECT_EQ(link.EnumerateAdapters(20, list), 20);
    // With a cap of 20 there are exactly 20 opens, one for each listed adapter.
    EXPECT_EQ(driver.callsStartingWith("open").size(), 20u);
}

TEST_F(LinkFixture, OpenAdapterLooksAtTheFirstTwentyAdaptersOnly)
{
    for (std::uint16_t i = 0; i < 25; ++i)
        driver.devices.push_back(Adapter(i));
    std::vector<AdapterEntry> list;
    ASSERT_EQ(link.EnumerateAdapters(50, list), 25) << "the search lists it";

    // Enumeration with a cap of 50 sees all 25 adapters, but OpenAdapter searches only indices 0
    // to 19. So device 20 gives handle 0 while device 19 opens.
    EXPECT_EQ(link.OpenAdapter(PortIdOf(driver.devices[20]), kSensorBaud), 0u) << "21st adapter";
    EXPECT_EQ(link.OpenAdapter(PortIdOf(driver.devices[19]), kSensorBaud), ScriptedDriver::handleOf(19));
}

TEST_F(LinkFixture, OpenAdapterConfiguresTheLineInOrderAndIgnoresTheResults)
{
    driver.devices = {Adapter(1), Adapter(2)};
    driver.configureStatus = FtIoError;
    driver.calls.clear();
    // Every configuration call fails, yet the handle is still returned. The last five calls show
    // the open, the 2400 baud rate, the data characteristics, flow control and the two timeouts,
    // in that order.
    EXPECT_EQ(link.OpenAdapter(PortIdOf(driver.devices[1]), kSensorBaud), ScriptedDriver::handleOf(1));
    const Strings names = driver.callNames();
    ASSERT_GE(names.size(), 5u);
    EXPECT_EQ(Strings(names.end() - 5, names.end()),
              (Strings{"open 1", "setBaudRate 2400", "setDataCharacteristics 8 0 0", "setFlowControl 0 0 0",
                       "setTimeouts 1500 0"}));
}

TEST_F(LinkFixture, OpenAdapterGivesZeroWhenTheAdapterIsMissingOrWillNotOpen)
{
    driver.devices = {Adapter(1)};
    // No adapter has this PortId, so no line is configured.
    EXPECT_EQ(link.OpenAdapter(PortIdOf(Adapter(2)), kSensorBaud), 0u);
    EXPECT_TRUE(driver.callsStartingWith("setBaudRate").empty());

    // Listed a moment ago, gone or taken by the time of the real open.
    struct OpenFailsSecondTime : ScriptedDriver {
        using ScriptedDriver::ScriptedDriver;
        int opens = 0;
        int open(unsigned index, FtHandle& handle) override
        {
            // Opens are counted over the driver's whole life, so only the second one made through
            // OpenAdapter fails.
            return ++opens == 2 ? FtDeviceNotOpened : ScriptedDriver::open(index, handle);
        }
    } flaky{clock};
    flaky.devices = {Adapter(1)};
    AdapterLink flakyLink{flaky, clock};
    EXPECT_EQ(flakyLink.OpenAdapter(PortIdOf(flaky.devices[0]), kSensorBaud), 0u);
    EXPECT_TRUE(flaky.callsStartingWith("setBaudRate").empty());
}

TEST_F(LinkFixture, EnsureLinkOpen)
{
    driver.devices = {Adapter(1)};
    const PortId present = PortIdOf(driver.devices[0]);
    struct Case {
        const char* name;
        FtHandle linkBefore;
        PortId portId;
        FtHandle linkAfter;
        std::optional<bool> reported;
    } cases[] = {
        {"already open", 555, present, 555, std::nullopt},
        {"opens", 0, present, ScriptedDriver::handleOf(0), true},
        {"absent", 0, PortIdOf(Adapter(2)), 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        driver.calls.clear();
        FtHandle handle = c.linkBefore;
        std::optional<bool> reported;
        // A nonzero handle counts as open and is kept without a call to the driver or the
        // callback. A zero handle triggers an open, and the callback reports whether it produced a
        // handle.
        link.EnsureLinkOpen(handle, c.portId, kSensorBaud, [&](bool opened) { reported = opened; });
        EXPECT_EQ(handle, c.linkAfter);
        EXPECT_EQ(reported, c.reported);
        if (c.linkBefore != 0) {
            EXPECT_TRUE(driver.calls.empty()) << "an open link is neither reopened nor enumerated";
        }
    }
}

TEST_F(LinkFixture, CloseAdapterDrainsPausesThenCloses)
{
    using std::chrono::milliseconds;
    struct Case {
        const char* name;
        std::deque<kuvot::test::ScriptedStatus> statuses;
        std::size_t polls;
    } cases[] = {
        {"drains", {{FtOk, 3}, {FtOk, 1}, {FtOk, 0}}, 3},
        {"status fails", {{FtOk, 3}, {FtIoError, 3}}, 2},
        {"already empty", {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        driver.calls.clear();
        driver.statuses = c.statuses;
        driver.closeStatus = FtIoError;
        // CloseAdapter returns the close's own status even after a good drain, which is why
        // closeStatus is set to fail.
        EXPECT_EQ(link.CloseAdapter(42), FtIoError) << "the close's own status";
        // Polling goes on until a status reports 0 bytes or fails. With no scripted statuses left,
        // the driver reports an empty queue at the first poll.
        ASSERT_EQ(driver.calls.size(), c.polls + 1);
        EXPECT_EQ(driver.callsStartingWith("getStatus").size(), c.polls);
        EXPECT_EQ(driver.calls.back().what, "close 42");
        // The close comes exactly 150 ms after the last poll, whatever ended the polling.
        EXPECT_EQ(driver.calls.back().at - driver.calls[c.polls - 1].at, milliseconds(150));
    }
}

TEST_F(LinkFixture, CloseAdapterGivesUpOnAQueueThatNeverEmpties)
{
    using std::chrono::milliseconds;
    // Every poll reports one byte still queued.
    driver.statuses.assign(100000, {FtOk, 1});
    const auto start = clock.now();
    EXPECT_EQ(link.CloseAdapter(42), FtOk);
    EXPECT_EQ(driver.calls.back().what, "close 42");
    // Polling gives up after 3000 to 3200 ms, the 150 ms pause follows, and the close still
    // happens.
    EXPECT_GE(clock.now() - start, milliseconds(3000 + 150));
    EXPECT_LT(clock.now() - start, milliseconds(3200 + 150));
}

TEST_F(LinkFixture, LinkWriteResults)
{
    struct Case {
        int status;
        int count; // -1: the driver leaves the count alone
        int expected;
    } cases[] = {
        {FtOk, 3, 0},
        {FtOk, 2, -2},         // short write
        {FtIoError, 3, -1},    // failure alone
        {FtIoError, 2, -2},    // failure and a short count
        {FtIoError, -1, -2},   // failure; the count stays at its 0
    };
    const std::uint8_t frame[] = {0xED, 0xFF, 0xEC};
    for (const Case& c : cases) {
        driver.writeStatus = c.status;
        driver.writeCount = c.count;
        // A count below three gives -2 whatever the status, so -1 only appears when the write
        // failed yet reports all bytes.
        EXPECT_EQ(link.LinkWrite(1, frame, 3), c.expected) << c.status << " " << c.count;
    }
}

TEST_F(LinkFixture, LinkReadResults)
{
    driver.readBytes.assign(40, 0x5A);
    std::array<std::uint8_t, 256> buffer{};
    EXPECT_EQ(link.LinkRead(1, buffer.data(), 75), 40) << "a short count is no error here";
    EXPECT_EQ(buffer[39], 0x5A);
    // The byte after the 40 that arrived stays 0, so only what was read is copied.
    EXPECT_EQ(buffer[40], 0x00);

    driver.readBytes.assign(75, 1);
    EXPECT_EQ(link.LinkRead(1, buffer.data(), 75), 75);

    driver.readBytes.clear();
    // With no bytes waiting the result is 0, not an error.
    EXPECT_EQ(link.LinkRead(1, buffer.data(), 3), 0);

    driver.readStatus = FtIoError;
    EXPECT_EQ(link.LinkRead(1, buffer.data(), 75), -1);
}

TEST_F(LinkFixture, LinkPurgeDiscardsBothQueuesWhateverTheDriverSays)
{
    driver.purgeStatus = FtIoError;
    link.LinkPurge(1);
    // The failing status is ignored, and the single call passes 3 to purge both queues.
    EXPECT_EQ(driver.callNames(), Strings{"purge 3"});
}

TEST_F(LinkFixture, SetModeLinesChangesOneLineAndKeepsTheOthersAsRead)
{
    struct Case {
        std::uint8_t pins;
        std::uint8_t change;
        std::uint8_t mask;
    } cases[] = {
        {0b0001, ModeLine::Cbus2High, 0xF5},
        {0b1111, ModeLine::Cbus3Low, 0xF7},
        {0b0000, ModeLine::Cbus3High, 0xF8},
        {0b0110, ModeLine::Cbus2Low, 0xF2},
        {0b1011, ModeLine::Cbus2High, 0xFF},
        {0xA3, ModeLine::Cbus3Low, 0xF3}, // bits above the four lines are not levels
    };
    for (const Case& c : cases) {
        driver.calls.clear();
        driver.pins = c.pins;
        // The new mask keeps 0xF in the upper four bits and puts the read levels, with one line
        // changed, in the lower four. For example, pins 0b0001 with Cbus2High give 0b0101, so
        // 0xF5; 0b1111 with Cbus3Low gives 0b0111, so 0xF7.
        EXPECT_EQ(link.SetModeLines(1, kAllCbusOutputs, c.change), 0);
        EXPECT_EQ(driver.callNames(),
                  (Strings{"getBitMode", "setBitMode " + std::to_string(c.mask) + " " + std::to_string(0x20)}))
            << "pins " << int(c.pins) << " change " << int(c.change);
    }
}

TEST_F(LinkFixture, SetModeLinesFailures)
{
    driver.getBitModeStatus = FtIoError;
    EXPECT_EQ(link.SetModeLines(1, kAllCbusOutputs, ModeLine::Cbus2High), -1);
    // A failed pin read returns -1 before any bit mode is written, so the lines are never set from
    // unknown levels.
    EXPECT_EQ(driver.callNames(), Strings{"getBitMode"}) << "nothing written on a failed read";

    driver.getBitModeStatus = FtOk;
    driver.setBitModeStatus = FtIoError;
    // A failed bit mode write also gives -1.
    EXPECT_EQ(link.SetModeLines(1, kAllCbusOutputs, ModeLine::Cbus2High), -1);
}
