// The bootloader dialogue without a window, against the simulated sensor's
// bootloader in virtual time.
#include "FirmwareFiles.h"
#include "RecordingSink.h"

#include "core/firmware/BootloaderProgram.h"
#include "core/firmware/FirmwareImage.h"
#include "core/sim/SimFixture.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace kuvot;
using namespace kuvot::sim;
using namespace kuvot::sim::testing;
using namespace kuvot::test;
using namespace std::chrono_literals;

namespace {

// Two 0xFF bytes close a run. The tests take their absence at the end of the sent bytes as the
// sign of a broken-off run.
const Bytes kEndFrame{0xFF, 0xFF};

// An application region holding `bytes` from address 0.
struct Image {
    // Places the bytes at address 0 and records the lowest and highest written addresses, so the
    // block count follows the byte count: 0x41 bytes need two 64-byte blocks.
    explicit Image(const Bytes& bytes)
    {
        for (std::size_t i = 0; i < bytes.size(); ++i)
            image.application().data[i] = bytes[i];
        image.application().lowest = 0;
        image.application().highest = static_cast<std::uint32_t>(bytes.size() - 1);
    }
    const HexRegion& region() { return image.application(); }
    FirmwareImage image;
};

// Copies one block frame into plain bytes: a two-byte index with the low byte first, 64 data bytes
// and a one-byte checksum.
Bytes Frame(const HexRegion& region, unsigned index)
{
    const BlockFrame frame = MakeBlockFrame(region, index);
    return {frame.begin(), frame.end()};
}

Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Runs BootloaderProgram against the simulated sensor. run returns its result, which is 0 when the
// run reached its end and 5 when it broke off, and sent gives every byte the adapter put on the
// line.
struct BootloaderRun : SimBench {
    explicit BootloaderRun(SensorMode mode = SensorMode::Bootloader) : SimBench(WithSensorIn(mode)) {}
    int run(const HexRegion& region) { return BootloaderProgram(link, handle, region, sink); }
    Bytes sent() { return adapter.line().adapterBytes(); }
    RecordingSink sink;
};

} // namespace

TEST(BlockFrames, IndexLowByteFirstBytesByAddressAndSum)
{
    FirmwareImage erased;
    // An erased block sums to 64*0xFF = 0x3FC0, so its checksum is the low byte 0xC0.
    EXPECT_EQ(Frame(erased.application(), 0), Concat({{0x00, 0x00}, Bytes(64, 0xFF), {0xC0}}));

    Image image(RandomBytes(5, 0x41));
    const Bytes second = Frame(image.region(), 1);
    // Block 1 starts at address 0x40, so it holds only the 65th data byte. The rest of that block
    // lies past the data and reads as 0xFF.
    EXPECT_EQ(Bytes(second.begin() + 2, second.end() - 1), Concat({{image.region().data[0x40]}, Bytes(63, 0xFF)}));

    HexRegion wide;
    ASSERT_EQ(SetUpHexRegion(wide, 0, 0x4FFF, 0xFFFFFFFF, 0x11), 0);
    // Index 300 is 0x012C, sent as 0x2C then 0x01. The checksum adds both index bytes to the 64
    // data bytes of 0x11 and keeps the low byte.
    const Bytes far = Frame(wide, 300);
    EXPECT_EQ(far[0], 0x2C);
    EXPECT_EQ(far[1], 0x01);
    EXPECT_EQ(far[66], static_cast<std::uint8_t>(0x2C + 0x01 + 64 * 0x11));
    // Block 320 starts at 0x5000, just past the highest address 0x4FFF, so 0x40 + 0x01 + 64*0xFF =
    // 0x4001 gives checksum 0x01.
    EXPECT_EQ(Frame(wide, 320), Concat({{0x40, 0x01}, Bytes(64, 0xFF), {0x01}})) << "past the region: erased";
    ReleaseHexRegion(wide);
}

TEST(BlockFrames, CountCoversTheHighestAddressWritten)
{
    const struct {
        std::uint32_t highest;
        unsigned blocks;
    } cases[] = {{0x0000, 1}, {0x003F, 1}, {0x0040, 2}, {0x39BF, 231}, {0x39FF, 232}};
    for (const auto& c : cases) {
        HexRegion region;
        region.highest = c.highest;
        EXPECT_EQ(BlockCount(region), c.blocks) << std::hex << c.highest;
    }
}

TEST(BootloaderProgram, SendsEveryBlockAndHandsOver)
{
    BootloaderRun bench;
    Image image(RandomBytes(1, 0x41));

    EXPECT_EQ(bench.run(image.region()), 0);

    // The connect byte 0xB5 comes first, then each frame once, then the end frame.
    EXPECT_EQ(bench.sent(), Concat({{0xB5}, Frame(image.region(), 0), Frame(image.region(), 1), kEndFrame}));
    EXPECT_EQ(bench.sink.history,
              QStringList({"Verbindungsaufbau", "Antwort", "Block 0 von 2", "Warte auf Blockprogrammierung:",
                           "Block ok", "Block 1 von 2", "Warte auf Blockprogrammierung:", "Block ok",
                           "Programmierung erfolgreich!", "Bitte neu verbinden!"}));
    EXPECT_EQ(bench.sink.log, QStringList({"Programmierung erfolgreich!", "Bitte neu verbinden!"}));
    EXPECT_EQ(bench.sink.progress, QStringList({"start 2", "block 0", "block 1", "done ok"}));
    EXPECT_EQ(bench.sink.beeps, std::vector{Prompts::Beep::Exclamation});
    EXPECT_EQ(bench.sensor().flash(), FlashedImage(0, RandomBytes(1, 0x41)));
    // After the end frame the sensor leaves its bootloader and runs the new application.
    EXPECT_EQ(bench.sensor().mode(), SensorMode::Operating);
}

TEST(BootloaderProgram, NoConnectAnswerAbortsBeforeAnyBlock)
{
    const struct {
        const char* what;
        SensorMode mode;
        std::function<void(BootloaderRun&)> arrange;
        Bytes sent;
    } cases[] = {
        {"silent bootloader", SensorMode::Bootloader,
         [](BootloaderRun& b) { b.sensor().faults().bootloaderSilent = true; }, {0xB5}},
        // The update-mode command went unanswered: a lone byte is no command.
        {"sensor still in setup mode", SensorMode::Setup, [](BootloaderRun&) {}, {0xB5}},
        {"adapter gone", SensorMode::Bootloader, [](BootloaderRun& b) { b.adapter.unplug(); }, {}},
    };
    for (const auto& c : cases) {
        BootloaderRun bench(c.mode);
        c.arrange(bench);
        // The line log is cleared after setup, so only the run's own bytes are compared.
        bench.adapter.line().clearLog();
        Image image(RandomBytes(2, 100));
        const auto start = bench.clock.now();

        EXPECT_EQ(bench.run(image.region()), 5) << c.what;

        // The echo comes at once; only the missing answer costs a time-out.
        EXPECT_LE(bench.clock.now() - start, 1500ms + 10ms) << c.what;
        EXPECT_EQ(bench.sent(), c.sent) << c.what;
        // The three failures read alike to the user and differ only in the bytes sent, none at all
        // when the adapter is gone.
        EXPECT_EQ(bench.sink.log, QStringList({"Verbindungsaufbau", "Antwort",
                                               "Fehler: Ungültige oder keine Antwort beim Verbindungsaufbau"}))
            << c.what;
        EXPECT_TRUE(bench.sink.progress.isEmpty()) << c.what;
        EXPECT_TRUE(bench.sink.beeps.empty()) << c.what;
    }
}

TEST(BootloaderProgram, BlockAnsweredFaultyOnceIsSentAgainAndTheRunFails)
{
    BootloaderRun bench;
    // Block 1 is answered faulty once and accepted when it is sent again.
    bench.sensor().faults().blocks[1] = {.answer = 0xFF, .times = 1};
    Image image(RandomBytes(3, 0x90));

    // The run still returns 0 and the flash ends up correct, yet one faulty answer is enough to
    // report failure and sound the error beep.
    EXPECT_EQ(bench.run(image.region()), 0);

    const QStringList history = bench.sink.history;
    const qsizetype first = history.indexOf("Block 1 von 3");
    ASSERT_GE(first, 0);
    EXPECT_EQ(history.mid(first, 6), QStringList({"Block 1 von 3", "Warte auf Blockprogrammierung:",
                                                  "Block fehlerhaft!", "Block 1 von 3",
                                                  "Warte auf Blockprogrammierung:", "Block ok"}));
    EXPECT_EQ(bench.sink.log, QStringList({"Programmierung fehlgeschlagen!"}));
    EXPECT_EQ(bench.sink.beeps, std::vector{Prompts::Beep::Error});
    EXPECT_EQ(bench.sink.progress.back(), "done failed");
    const HexRegion& region = image.region();
    // Block 1 appears twice in the sent bytes, and the run then goes on to block 2 and the end
    // frame.
    EXPECT_EQ(bench.sent(), Concat({{0xB5}, Frame(region, 0), Frame(region, 1), Frame(region, 1), Frame(region, 2),
                                    kEndFrame}));
    EXPECT_EQ(bench.sensor().flash(), FlashedImage(0, RandomBytes(3, 0x90)));
}

TEST(BootloaderProgram, RunBrokenOffMidwayLeavesTheSensorInItsBootloader)
{
    const struct {
        const char* what;
        std::function<void(BootloaderRun&)> atBlock2;
        QString message;
    } cases[] = {
        {"unknown answer", [](BootloaderRun& b) { b.sensor().faults().blocks[2] = {.answer = 0x42, .times = 1}; },
         "Fehler: Unbekannte Blockantwort"},
        {"bootloader falls silent", [](BootloaderRun& b) { b.sensor().faults().bootloaderSilent = true; },
         "Fehler: Unbekannte Blockantwort"},
        {"cable pulled",
         [](BootloaderRun& b) {
             b.adapter.setSensorAttached(false);
             b.adapter.setSensorAttached(true);
         },
         "Fehler: Unbekannte Blockantwort"},
        {"answered faulty for ever",
         [](BootloaderRun& b) { b.sensor().faults().blocks[2] = {.answer = 0xFF, .times = -1}; },
         "Fehler: Block 2 ist nach 10 Versuchen noch fehlerhaft"},
    };
    for (const auto& c : cases) {
        BootloaderRun bench;
        Image image(RandomBytes(4, 0x100));
        // The count check arranges the fault only while block 2 has been reported once, so sending
        // block 2 again does not arrange it a second time.
        bench.sink.onBlock = [&](unsigned index) {
            if (index == 2 && bench.sink.progress.count("block 2") == 1)
                c.atBlock2(bench);
        };

        EXPECT_EQ(bench.run(image.region()), 5) << c.what;

        EXPECT_EQ(bench.sink.log.back(), c.message) << c.what;
        // A broken-off run reports no done state and no beep, sends no end frame, and leaves the
        // sensor in its bootloader without a valid application.
        EXPECT_FALSE(bench.sink.progress.contains("done ok") || bench.sink.progress.contains("done failed"))
            << c.what;
        EXPECT_TRUE(bench.sink.beeps.empty()) << c.what;
        const Bytes sent = bench.sent();
        EXPECT_NE(Bytes(sent.end() - 2, sent.end()), kEndFrame) << c.what << ": no end frame";
        EXPECT_EQ(bench.sensor().mode(), SensorMode::Bootloader) << c.what;
        EXPECT_FALSE(bench.sensor().applicationValid()) << c.what;
    }
}

TEST(BootloaderProgram, FaultyAnswersForOneBlockAreBounded)
{
    BootloaderRun bench;
    // Each block one answer short of the bound: the count starts again after a good block.
    bench.sensor().faults().blocks[0] = {.answer = 0xFF, .times = kFaultyAnswersPerBlock - 1};
    bench.sensor().faults().blocks[1] = {.answer = 0xFF, .times = kFaultyAnswersPerBlock - 1};
    Image image(RandomBytes(6, 0x80));

    EXPECT_EQ(bench.run(image.region()), 0) << "one answer short of the bound still ends the run";
    EXPECT_EQ(bench.sink.log, QStringList({"Programmierung fehlgeschlagen!"}));
    EXPECT_EQ(bench.sink.history.count("Block fehlerhaft!"), 2 * (kFaultyAnswersPerBlock - 1));

    BootloaderRun stuck;
    // A block that is never accepted stops the run after exactly the bound of faulty answers. By
    // then it has sent the connect byte and that many frames of block 0.
    stuck.sensor().faults().blocks[0] = {.answer = 0xFF, .times = -1};
    EXPECT_EQ(stuck.run(image.region()), 5);
    EXPECT_EQ(stuck.sink.history.count("Block fehlerhaft!"), kFaultyAnswersPerBlock);
    EXPECT_EQ(stuck.sent().size(), 1 + kFaultyAnswersPerBlock * sizeof(BlockFrame)) << "no end frame";
}

TEST(BootloaderProgram, RegionWithoutDataIsRefusedBeforeAnythingIsSent)
{
    BootloaderRun bench;
    FirmwareImage empty;

    // A region without data returns 5 before even the connect byte is sent, so the sensor's 0x3A00
    // bytes of flash stay erased.
    EXPECT_EQ(bench.run(empty.application()), 5);

    EXPECT_TRUE(bench.sent().empty());
    EXPECT_EQ(bench.sink.log, QStringList({"Fehler: Die Datei enthält keine Daten für den Programmbereich"}));
    EXPECT_EQ(bench.sensor().flash(), Bytes(0x3A00, 0xFF));
}
