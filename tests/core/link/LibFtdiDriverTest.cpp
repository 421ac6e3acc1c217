/*
 * Drives the libftdi-based LibFtdiDriver against the devices a test puts in Fake(), both directly
 * and through AdapterLink, and checks the text log that the fake functions fill. Each Backend
 * resets the shared fake state and installs its devices. Its destructor then asserts that every
 * context was freed, so each test must close every handle it opens. Backend::calls returns only
 * the entries logged since its previous call, so a test can clear its view before the step it
 * checks. Time runs on a VirtualClock, so read deadlines and the close drain show up as exact
 * elapsed virtual time, not real waits.
 */
#include "FakeLibFtdi.h"
#include "core/link/AdapterLink.h"
#include "core/link/AdapterProblems.h"
#include "core/link/LibFtdiDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

using namespace kuvot;
using namespace std::chrono_literals;
using fake::Fake;
using fake::FakeDevice;
using Calls = std::vector<std::string>;

// No adapter is needed: before a device list is taken, and for handles it
// never gave out, the real backend must refuse without touching USB.
TEST(LibFtdiDriver, RefusesUnknownIndicesAndHandles)
{
    // No Backend is used here, so the shared fake is reset by hand; entries and devices left by an
    // earlier test would otherwise remain.
    fake::Reset();
    VirtualClock clock;
    LibFtdiDriver driver(clock);

    FtDeviceInfo info;
    // createDeviceInfoList has not been called, so even index 0 names no device.
    EXPECT_EQ(driver.getDeviceInfoDetail(0, info), FtDeviceNotFound);
    // The handle starts at 7 so the check below shows that a failed open writes 0 into it.
    FtHandle handle = 7;
    EXPECT_EQ(driver.open(0, handle), FtDeviceNotFound);
    EXPECT_EQ(handle, 0u);

    // 12345 was never handed out by open, so every call on it must be refused.
    const FtHandle stranger = 12345;
    std::uint8_t byte = 0;
    std::uint16_t word = 0;
    unsigned a = 0, b = 0, c = 0;
    EXPECT_EQ(driver.close(stranger), FtInvalidHandle);
    EXPECT_EQ(driver.readEE(stranger, 67, word), FtInvalidHandle);
    EXPECT_EQ(driver.setBaudRate(stranger, 2400), FtInvalidHandle);
    EXPECT_EQ(driver.setDataCharacteristics(stranger, 8, 0, 0), FtInvalidHandle);
    EXPECT_EQ(driver.setFlowControl(stranger, 0, 0, 0), FtInvalidHandle);
    EXPECT_EQ(driver.setTimeouts(stranger, 1500, 0), FtInvalidHandle);
    EXPECT_EQ(driver.write(stranger, &byte, 1, a), FtInvalidHandle);
    // The count is set to 0 even when the handle is refused.
    EXPECT_EQ(a, 0u);
    EXPECT_EQ(driver.read(stranger, &byte, 1, a), FtInvalidHandle);
    EXPECT_EQ(a, 0u);
    EXPECT_EQ(driver.getStatus(stranger, a, b, c), FtInvalidHandle);
    EXPECT_EQ(driver.purge(stranger, 3), FtInvalidHandle);
    EXPECT_EQ(driver.getBitMode(stranger, byte), FtInvalidHandle);
    EXPECT_EQ(driver.setBitMode(stranger, 0xF5, 0x20), FtInvalidHandle);
}

namespace {

// EEPROM words 67 and 68 that give the PortId 3166202780, and CBUS2/CBUS3 set
// to I/O on either chip.
FakeDevice Adapter(std::uint16_t bcdDevice = 0x0600)
{
    FakeDevice device;
    device.bcdDevice = bcdDevice;
    // Words absent from this map read as 0xFFFF, as FakeDevice describes.
    device.eeprom = {{67, 0x1234}, {68, 0x5678}, {0x0A, 0xAA00}, {0x0E, 0x0808}};
    return device;
}

constexpr PortId kPortId = 3166202780u;

// The real backend on fake devices, in virtual time.
struct Backend {
    explicit Backend(std::vector<FakeDevice> devices)
    {
        // Resetting before installing the devices starts the log and the open-context count at
        // zero for each Backend.
        fake::Reset();
        Fake().devices = std::move(devices);
    }
    ~Backend() { EXPECT_EQ(Fake().openContexts, 0) << "every context freed"; }

    // The calls made since the last look.
    Calls calls()
    {
        // seen indexes into the shared log. Copying from there to the end and then advancing
        // returns only new entries: with 5 entries and seen = 3, entries 3 and 4 come back and
        // seen becomes 5.
        Calls made(Fake().calls.begin() + static_cast<long>(seen), Fake().calls.end());
        seen = Fake().calls.size();
        return made;
    }
    FtHandle open()
    {
        const FtHandle handle = link.OpenAdapter(kPortId, kSensorBaud);
        // The open sequence's entries are discarded, so the caller's next calls() sees only its
        // own step.
        calls();
        return handle;
    }

    // Members are built in declaration order, so clock exists before driver and link take it by
    // reference, and driver before link.
    VirtualClock clock;
    LibFtdiDriver driver{clock};
    AdapterLink link{driver, clock};
    std::size_t seen = 0;
};

} // namespace

TEST(LibFtdiDriver, ListsChipTypesByTheirDeviceRelease)
{
    // Device releases 0x0600, 0x0700 and 0x1000 are expected to list as FtChipFt232R, type 3 and
    // FtChipFtX.
    Backend b({Adapter(0x0600), Adapter(0x0700), Adapter(0x1000)});
    unsigned count = 0;
    ASSERT_EQ(b.driver.createDeviceInfoList(count), FtOk);
    ASSERT_EQ(count, 3u);
    const unsigned expected[] = {FtChipFt232R, 3, FtChipFtX};
    for (unsigned i = 0; i < count; ++i) {
        FtDeviceInfo info;
        ASSERT_EQ(b.driver.getDeviceInfoDetail(i, info), FtOk);
        EXPECT_EQ(info.type, expected[i]) << i;
    }

    std::vector<AdapterEntry> list;
    // The type-3 device is skipped, so only two entries come back and only devices 0 and 2 are
    // opened to read their EEPROM.
    EXPECT_EQ(b.link.EnumerateAdapters(20, list), 2);
    const Calls calls = b.calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "open_dev 0 detach=2"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "open_dev 1 detach=2"), 0) << "an unknown chip is not opened";
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "open_dev 2 detach=2"), 1);
    // Because device 1 is skipped, list[1] is the entry for device 2.
    EXPECT_EQ(list[1].portId, kPortId);
}

TEST(LibFtdiDriver, OpensInOrderAndKeepsTheBaudRateOutOfBitBangScaling)
{
    Backend b({Adapter()});
    const FtHandle handle = b.link.OpenAdapter(kPortId, kSensorBaud);
    ASSERT_NE(handle, 0u);
    const Calls calls = b.calls();
    // The log is searched from the end to find the last open. open.base() - 1 turns that reverse
    // iterator into the forward position of the same entry, so the slice starts at the open
    // itself.
    const auto open = std::find(calls.rbegin(), calls.rend(), "open_dev 0 detach=2");
    ASSERT_NE(open, calls.rend());
    // The kernel driver is detached and given back at close; the latency
    // timer is shortened before anything else.
    EXPECT_EQ(Calls(open.base() - 1, calls.end()),
              (Calls{"open_dev 0 detach=2", "latency 2", "eeprom 10", "baud 2400 bitbang=0", "line 8N1", "flow off"}));
    // One LinkPurge produces exactly one tcioflush.
    b.link.LinkPurge(handle);
    EXPECT_EQ(b.calls(), Calls{"tcioflush"});

    // Once CBUS bit-bang is on, the library would scale a rate by 4.
    ASSERT_EQ(b.link.SetModeLines(handle, kAllCbusOutputs, 0x44), 0);
    b.calls();
    // Even with bit-bang on, the rate reaches the library as 2400 with bitbang=0, not scaled.
    EXPECT_EQ(b.driver.setBaudRate(handle, kSensorBaud), FtOk);
    EXPECT_EQ(b.calls(), Calls{"baud 2400 bitbang=0"});
    EXPECT_EQ(b.link.CloseAdapter(handle), FtOk);
}

// The pins are read back as they are, driven or not.
TEST(LibFtdiDriver, ModeLinesStartFromThePinLevels)
{
    // pins is what the chip reports after the first SetModeLines, change is the second request,
    // and mask is the expected first byte of the bitmode entry, written as two uppercase hex
    // digits before mode 20.
    const struct {
        std::uint8_t pins, change, mask;
    } cases[] = {
        {0b0001, 0x44, 0xF5}, // CBUS0 high stays high
        {0b1000, 0x44, 0xFC},
        {0b0100, 0x80, 0xF4},
        {0b0000, 0x88, 0xF8}, // CBUS2 driven high earlier but read low: written low
    };
    for (const auto& c : cases) {
        Backend b({Adapter()});
        const FtHandle handle = b.open();
        b.link.SetModeLines(handle, kAllCbusOutputs, 0x44);
        // The pin levels are set only after the first SetModeLines, so only the second call reads
        // them.
        Fake().devices[0].pins = c.pins;
        b.calls();
        EXPECT_EQ(b.link.SetModeLines(handle, kAllCbusOutputs, c.change), 0);
        char mask[32];
        std::snprintf(mask, sizeof mask, "bitmode %02X 20", c.mask);
        // Each change is exactly one pin read followed by one bitmode write.
        EXPECT_EQ(b.calls(), (Calls{"read_pins", mask}));
        b.link.CloseAdapter(handle);
    }
}

TEST(LibFtdiDriver, ReadsUntilTheirDeadlineAndTakeUsbTimeOutsAsEmptyTurns)
{
    Backend b({Adapter()});
    const FtHandle handle = b.open();
    auto& reads = Fake().devices[0].reads;
    // The queue holds two bytes, an empty packet, a USB time-out and four bytes. LinkRead(5) takes
    // 1 and 2, treats the next two entries as empty turns, then takes 3, 4 and 5, leaving byte 6
    // buffered.
    reads = {{{1, 2}, 0}, {{}, 0}, {{}, fake::kUsbTimeout}, {{3, 4, 5, 6}, 0}};
    std::uint8_t buffer[8] = {};
    EXPECT_EQ(b.link.LinkRead(handle, buffer, 5), 5);
    EXPECT_EQ(std::vector<std::uint8_t>(buffer, buffer + 5), (std::vector<std::uint8_t>{1, 2, 3, 4, 5}));

    // The sixth byte came in the same packet; then the sensor is silent.
    const auto start = b.clock.now();
    // Only the buffered byte 6 is left. Once the queue is empty, the read keeps waiting until its
    // deadline, and the elapsed virtual time must land between 1500 and 1502 ms.
    EXPECT_EQ(b.link.LinkRead(handle, buffer, 75), 1);
    EXPECT_EQ(buffer[0], 6);
    EXPECT_GE(b.clock.now() - start, 1500ms);
    EXPECT_LE(b.clock.now() - start, 1502ms);

    // A USB I/O error, unlike a time-out, makes LinkRead fail with -1 and records LinkBroken as
    // the driver's last problem.
    reads = {{{}, fake::kUsbIoError}};
    EXPECT_EQ(b.link.LinkRead(handle, buffer, 5), -1);
    EXPECT_EQ(b.driver.lastProblem(), AdapterProblem::LinkBroken);
    b.link.CloseAdapter(handle);
}

TEST(LibFtdiDriver, WritesIn64ByteChunks)
{
    Backend b({Adapter()});
    const FtHandle handle = b.open();
    // Each of the 150 bytes is distinct, so comparing the written bytes also catches reordering or
    // duplicated chunks.
    std::vector<std::uint8_t> bytes(150);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i);
    EXPECT_EQ(b.link.LinkWrite(handle, bytes.data(), 150), 0);
    // 150 bytes split as 64 + 64 + 22.
    EXPECT_EQ(b.calls(), (Calls{"write 64", "write 64", "write 22"}));
    EXPECT_EQ(Fake().written, bytes);

    // A chunk the chip took only part of ends the write: the count tells.
    Fake().devices[0].writeLimit = 10;
    EXPECT_EQ(b.link.LinkWrite(handle, bytes.data(), 150), -2);
    EXPECT_EQ(b.calls(), Calls{"write 64"});
    b.link.CloseAdapter(handle);
}

TEST(LibFtdiDriver, CloseWaitsForTheTransmitterToEmptyWithinItsBound)
{
    const struct {
        int pollsUntilEmpty;
        long long drainMs; // before the 150 ms settle
    } cases[] = {{0, 0}, {3, 3}, {-1, 3000}};
    for (const auto& c : cases) {
        Backend b({Adapter()});
        const FtHandle handle = b.open();
        Fake().devices[0].modemPollsUntilEmpty = c.pollsUntilEmpty;
        const auto start = b.clock.now();
        EXPECT_EQ(b.link.CloseAdapter(handle), FtOk);
        const Calls calls = b.calls();
        // The library close comes last, after the drain and the settle.
        EXPECT_EQ(calls.back(), "close");
        EXPECT_EQ(std::chrono::duration_cast<std::chrono::milliseconds>(b.clock.now() - start).count(),
                  c.drainMs + 150)
            << c.pollsUntilEmpty;
    }
}

TEST(LibFtdiDriver, ChecksThatTheModeLinesAreIoOnBothChips)
{
    const struct {
        const char* name;
        std::uint16_t bcdDevice;
        int word;
        std::uint16_t value;
        bool io;
    } cases[] = {
        {"FT232R, CBUS2 and CBUS3 I/O", 0x0600, 0x0A, 0xAA00, true},
        {"FT232R, CBUS0 and CBUS1 do not matter", 0x0600, 0x0A, 0xAA12, true},
        {"FT232R, CBUS3 not I/O", 0x0600, 0x0A, 0x1A00, false},
        {"FT232R, CBUS2 not I/O", 0x0600, 0x0A, 0xA100, false},
        {"FT-X, CBUS2 and CBUS3 I/O", 0x1000, 0x0E, 0x0808, true},
        {"FT-X, CBUS3 not I/O", 0x1000, 0x0E, 0x0108, false},
        {"FT-X, CBUS2 not I/O", 0x1000, 0x0E, 0x0801, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeDevice device = Adapter(c.bcdDevice);
        // Replaces the CBUS word that Adapter set with this case's value.
        device.eeprom[c.word] = c.value;
        Backend b({device});
        const FtHandle handle = b.link.OpenAdapter(kPortId, kSensorBaud);
        ASSERT_NE(handle, 0u) << "it opens either way";
        // An adapter whose lines are not I/O still opens; the problem is only reported through
        // OpenProblem.
        EXPECT_EQ(b.link.OpenProblem(), c.io ? "" : AdapterProblem::CbusNotIo);
        b.link.CloseAdapter(handle);
    }
}

TEST(LibFtdiDriver, OpenFailuresBecomeTheUsersSentence)
{
    const struct {
        int status;
        const char* sentence;
    } cases[] = {
        {-4, AdapterProblem::NoPermission}, // libusb_open refused
        {-8, AdapterProblem::NoPermission}, // detaching the kernel driver refused
        {-5, AdapterProblem::Busy},         // interface claimed elsewhere
        {-3, AdapterProblem::Busy},         // configuration held by another driver
        {-6, AdapterProblem::OpenFailed},
    };
    for (const auto& c : cases) {
        Backend b({Adapter()});
        unsigned count = 0;
        // The list is taken first, because open before any listing refuses with FtDeviceNotFound.
        b.driver.createDeviceInfoList(count);
        // The status is set after listing, so that only the open itself fails.
        Fake().devices[0].openStatus = c.status;
        FtHandle handle = 0;
        EXPECT_EQ(b.driver.open(0, handle), FtDeviceNotOpened) << c.status;
        // A failed open leaves the handle at 0.
        EXPECT_EQ(handle, 0u);
        EXPECT_EQ(b.driver.lastProblem(), c.sentence) << c.status;
    }
}
