/*
 * Checks how delay codes are chosen per channel from trial measurements, one per code, each with a
 * pair of peaks per channel. For each channel, the code with the smallest absolute difference
 * between its two peaks wins, and ties go to the lowest code. A channel without a usable
 * measurement keeps the code it had. The tests also check the log lines ChooseDelays writes, and
 * where PeakPairs finds each channel's pair in a measurement block.
 */
#include "core/calibration/DelayChoice.h"

#include <gtest/gtest.h>

using namespace kuvot;

namespace {

using Trial = std::array<DelayMeasurement, kDelayCodes>;

// Every channel reads the same pair at one code.
DelayMeasurement Same(int first, int second)
{
    // The same pair on all channels, so each case expects one code for all three.
    return std::array<PeakPair, kChannels>{PeakPair{first, second}, PeakPair{first, second}, PeakPair{first, second}};
}

} // namespace

TEST(DelayChoice, SmallestDifferenceWinsLowestCodeAmongEquals)
{
    const struct Case {
        const char* name;
        Trial trial;
        int code;
    } cases[] = {
        {"40, -12, 12, 30", {Same(800, 840), Same(800, 788), Same(800, 812), Same(800, 830)}, 1},
        {"all equal", {Same(800, 805), Same(800, 805), Same(800, 805), Same(800, 805)}, 0},
        {"last is best", {Same(800, 805), Same(800, 795), Same(800, 803), Same(800, 800)}, 3},
        {"best code unmeasured", {Same(800, 840), std::nullopt, Same(800, 812), Same(800, 830)}, 2},
        {"only one measured", {std::nullopt, std::nullopt, std::nullopt, Same(0, 65534)}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The current codes {2, 2, 2} only matter when nothing is measured. In the first case the
        // differences 40, -12, 12 and 30 tie at 12 for codes 1 and 2, and code 1 wins.
        const DelayChoice choice = ChooseDelays(c.trial, {2, 2, 2});
        EXPECT_EQ(choice.codes, (std::array<int, 3>{c.code, c.code, c.code}));
    }
}

TEST(DelayChoice, ChannelsChooseApart)
{
    Trial trial;
    for (int c = 0; c < kDelayCodes; ++c)
        trial[c] = std::array<PeakPair, kChannels>{PeakPair{800, 800 + 14 * (c - 1)}, PeakPair{700, 700 + 14 * (c - 2)},
                                                   PeakPair{600, 600 + 14 * c}};
    // The difference is 14*(c-1) for CH0, 14*(c-2) for CH1 and 14*c for CH2, which is zero at
    // codes 1, 2 and 0.
    EXPECT_EQ(ChooseDelays(trial, {3, 3, 3}).codes, (std::array<int, 3>{1, 2, 0}));
}

TEST(DelayChoice, LogListsEveryCodeOfEveryChannel)
{
    Trial trial{Same(800, 840), Same(812, 790), std::nullopt, Same(0, 65535)};
    const DelayChoice choice = ChooseDelays(trial, {0, 0, 0});
    // 3 channels times a header plus 4 codes gives 15 lines.
    ASSERT_EQ(choice.lines.size(), 15);
    EXPECT_EQ(choice.lines.mid(0, 5), QStringList({"CH0:", "5,5us Max:800  Max:840  Diff:40",
                                                   "6,5us Max:812  Max:790  Diff:-22", "7,5us keine Messung",
                                                   "8,5us Max:0  Max:65535  Diff:65535"}));
    EXPECT_EQ(choice.lines[5], "CH1:");
    EXPECT_EQ(choice.lines[10], "CH2:");
}

TEST(DelayChoice, ChannelWithoutAMeasurementKeepsItsCode)
{
    // A difference of 65535 is never chosen: it counts as no measurement.
    for (const Trial& trial : {Trial{}, Trial{Same(0, 65535), std::nullopt, Same(65535, 0), std::nullopt}}) {
        const DelayChoice choice = ChooseDelays(trial, {1, 3, 0});
        EXPECT_EQ(choice.codes, (std::array<int, 3>{1, 3, 0}));
        ASSERT_EQ(choice.lines.size(), 18);
        EXPECT_EQ(choice.lines[5], "Keine Messung, Verzögerung bleibt 6,5us");
        EXPECT_EQ(choice.lines[11], "Keine Messung, Verzögerung bleibt 8,5us");
        EXPECT_EQ(choice.lines[17], "Keine Messung, Verzögerung bleibt 5,5us");
    }
}

TEST(DelayChoice, PairsComeFromTheirBlockOffsets)
{
    std::array<std::uint8_t, kMeasurementBlockSize> bytes{};
    for (int i = 0; i < kMeasurementBlockSize; ++i)
        bytes[i] = static_cast<std::uint8_t>(i);
    // The pairs start at bytes 32, 38 and 44, six bytes per channel, with the second value two
    // bytes after the first.
    const auto pairs = PeakPairs(DecodeMeasurementBlock(bytes.data()));
    // High byte first: bytes 32-33 make 0x2021.
    EXPECT_EQ(pairs[0].first, 0x2021);
    EXPECT_EQ(pairs[0].second, 0x2223);
    EXPECT_EQ(pairs[1].first, 0x2627);
    EXPECT_EQ(pairs[1].second, 0x2829);
    EXPECT_EQ(pairs[2].first, 0x2C2D);
    EXPECT_EQ(pairs[2].second, 0x2E2F);
}
