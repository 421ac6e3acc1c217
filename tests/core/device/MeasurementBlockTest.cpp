/*
 * Checks DecodeMeasurementBlock against a raw block built by hand, plus the small helpers that
 * turn its fields into panel numbers: channel percentages, temperature, measuring cycles and the
 * chart bar value. The raw block starts with the parameter image and goes on with big-endian
 * 16-bit fields, single status and timing bytes, and the version bytes.
 */
#include "core/device/MeasurementBlock.h"

#include <gtest/gtest.h>

#include <array>

using namespace kuvot;

namespace {

using Block = std::array<std::uint8_t, kMeasurementBlockSize>;

// Stores the value big-endian, with the high byte at index and the low byte after it.
void PutWord(Block& b, int index, std::uint16_t value)
{
    b[index] = static_cast<std::uint8_t>(value >> 8);
    b[index + 1] = static_cast<std::uint8_t>(value);
}

} // namespace

TEST(MeasurementBlock, DecodesEveryFieldHighByteFirst)
{
    Block raw{};
    for (std::size_t i = 0; i < kDeviceImageSize; ++i)
        raw[i] = static_cast<std::uint8_t>(0xA0 + i);
    // Each 16-bit field gets a value whose two bytes differ, so a swapped or
    // shifted field shows.
    struct Word16 {
        int index;
        std::uint16_t MeasurementBlock::*field;
    } words[] = {
        {24, &MeasurementBlock::P0},        {26, &MeasurementBlock::P1},       {28, &MeasurementBlock::P2},
        {30, &MeasurementBlock::ADCTemp},   {32, &MeasurementBlock::Max0From}, {34, &MeasurementBlock::Max0To},
        {36, &MeasurementBlock::Max0},      {38, &MeasurementBlock::Max1From}, {40, &MeasurementBlock::Max1To},
        {42, &MeasurementBlock::Max1},      {44, &MeasurementBlock::Max2From}, {46, &MeasurementBlock::Max2To},
        {48, &MeasurementBlock::Max2},      {50, &MeasurementBlock::Summe},    {54, &MeasurementBlock::RefMin},
        {56, &MeasurementBlock::RefMax},    {58, &MeasurementBlock::LevelMin}, {60, &MeasurementBlock::LevelMax},
        {62, &MeasurementBlock::Ref1Mess},  {64, &MeasurementBlock::DAC},      {66, &MeasurementBlock::DACLin},
        {68, &MeasurementBlock::SummeTK},   {71, &MeasurementBlock::hardwareId},
    };
    for (const auto& w : words)
        PutWord(raw, w.index, static_cast<std::uint16_t>(0x0100 * w.index + 0x80 + w.index));
    // Bytes 52, 53, 70 and 73 hold single-byte fields. That is why Summe at 50 is followed by
    // RefMin at 54, and why the hardware id sits at the odd offset 71.
    raw[52] = 0x85;
    raw[53] = 20;
    raw[70] = 23;
    raw[73] = 25;

    const MeasurementBlock m = DecodeMeasurementBlock(raw.data());
    // The leading bytes are copied unchanged into parameters.
    for (std::size_t i = 0; i < kDeviceImageSize; ++i)
        EXPECT_EQ(m.parameters[i], 0xA0 + i);
    for (const auto& w : words)
        EXPECT_EQ(m.*(w.field), 0x0100 * w.index + 0x80 + w.index) << "field at byte " << w.index;
    EXPECT_EQ(m.Status, 0x85);
    EXPECT_EQ(m.DynTime, 20);
    EXPECT_EQ(m.firmwareVersion, 23);
    EXPECT_EQ(m.requiredManagerVersion, 25);
}

TEST(MeasurementBlock, ChannelPercentages)
{
    struct Case {
        std::uint16_t p;
        int pct, complementary;
    } cases[] = {
        {0, 0, 100},
        {511, 50, 50},
        {1023, 100, 0},
        {2000, 195, -95},  // not limited to 100
        {65535, 6, 94},    // 6406 keeps only its low byte
    };
    for (const auto& c : cases) {
        const std::uint8_t pct = Pct(c.p);
        EXPECT_EQ(pct, c.pct) << c.p;
        EXPECT_EQ(ComplementaryPct(pct), c.complementary) << c.p;
    }
}

TEST(MeasurementBlock, TemperatureTruncatesTowardZero)
{
    struct Case {
        std::uint16_t adc;
        int celsius;
    } cases[] = {
        {1, 136},
        {512, 39},
        {900, -8}, // -8.25: toward zero, not down to -9
        {1023, -34},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TemperatureC(c.adc), c.celsius) << c.adc;
}

TEST(MeasurementBlock, MeasuringCyclesFromTheStatusExponent)
{
    struct Case {
        std::uint8_t status;
        int cycles;
    } cases[] = {{0x00, 1}, {0x1F, 1}, {0x20, 2}, {0x80, 16}, {0xC0, 64}, {0xE0, 64}, {0xFF, 64}};
    for (const auto& c : cases)
        EXPECT_EQ(MeasuringCycles(c.status), c.cycles) << int(c.status);
}

TEST(MeasurementBlock, ChartBarFollowsStripEdgeControl)
{
    MeasurementBlock m;
    m.DACLin = 512;
    m.SummeTK = 1800;
    // With strip-edge control the bar shows DACLin, otherwise SummeTK.
    EXPECT_EQ(ChartBarValue(m, true), 512);
    EXPECT_EQ(ChartBarValue(m, false), 1800);
}
