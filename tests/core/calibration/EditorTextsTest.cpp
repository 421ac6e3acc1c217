/*
 * Pins the editor's display texts and checks to fixed examples. It covers slope spans from a
 * slider position, the minimum time and delay labels, the static and dynamic level ranges with
 * their order flags, cycle-group visibility, and the factor text under either decimal separator.
 * Each test is a table of inputs and expected results, so a change to any formula shows up as a
 * named failing case.
 */
#include "core/calibration/EditorTexts.h"

#include <gtest/gtest.h>

#include <bit>

using namespace kuvot;

TEST(EditorTexts, SlopeSpan)
{
    // Worked example: 41 is 101001 in binary, which has three set bits, so the span is 2*41-3 =
    // 79.
    struct Case {
        int position, span;
    } cases[] = {
        {0, 0}, {1, 1}, {3, 4}, {41, 79}, {47, 89}, {127, 247}, {128, 255}, {129, 256}, {255, 502},
        {256 + 128, 255}, // only the low byte counts
    };
    for (const auto& c : cases)
        EXPECT_EQ(SlopeSpan(c.position), c.span) << c.position;
    // Dropping the remainder at each halving costs one per set bit.
    for (int s = 0; s < 256; ++s)
        EXPECT_EQ(SlopeSpan(s), 2 * s - std::popcount(static_cast<unsigned>(s))) << s;
}

TEST(EditorTexts, MinimumTimeAndDelay)
{
    // Position 0 reads as off, and any other position n shows n*5 ms, so 30 gives 150ms.
    EXPECT_EQ(MinTimeText(0), "Aus");
    EXPECT_EQ(MinTimeText(1), "5ms");
    EXPECT_EQ(MinTimeText(30), "150ms");
    EXPECT_EQ(MinTimeText(200), "1000ms");

    // Each delay step adds one microsecond to 5.5, and the text is written with a comma.
    const char* delays[] = {"5,5us", "6,5us", "7,5us", "8,5us"};
    for (int p = 0; p < 4; ++p)
        EXPECT_EQ(DelayText(p), delays[p]);
}

TEST(EditorTexts, StaticLevels)
{
    // Each level line shows offset...offset+span. The Diff line subtracts the Off line from the On
    // line end by end, so the first row gives 20-10=10 and 109-99=10.
    struct Case {
        int offMax, spanMax, offMin, spanMin;
        const char *max, *min, *diff;
        bool orderWrong;
    } cases[] = {
        {10, 89, 20, 89, "= Off:10...99", "= On :20...109", "=Diff:10...10", false},
        {10, 89, 20, 79, "= Off:10...99", "= On :20...99", "=Diff:10...0", true}, // equal upper ends
        {0, 0, 0, 0, "= Off:0...0", "= On :0...0", "=Diff:0...0", true},
        // Lower ends in order, upper ends not: only the upper ends decide.
        {10, 502, 20, 1, "= Off:10...512", "= On :20...21", "=Diff:10...-491", true},
        {200, 1, 100, 255, "= Off:200...201", "= On :100...355", "=Diff:-100...154", false},
    };
    // The last row has its lower ends reversed (100 below 200) yet is in order, because its upper
    // end 355 is above 201.
    for (const auto& c : cases) {
        const StaticLevelTexts t = StaticLevels(c.offMax, c.spanMax, c.offMin, c.spanMin);
        EXPECT_EQ(t.lblMax, c.max);
        EXPECT_EQ(t.lblMin, c.min);
        EXPECT_EQ(t.lblDiff, c.diff);
        EXPECT_EQ(t.orderWrong, c.orderWrong) << c.max << " " << c.min;
    }
}

TEST(EditorTexts, DynamicLevelAndOrderChecks)
{
    EXPECT_EQ(DynamicLevelText(0, 1), "=Delta:0...1");
    EXPECT_EQ(DynamicLevelText(255, 502), "=Delta:255...757");

    // OffsetOrderWrong is true whenever the first offset is not below the second, and equal values
    // count as wrong.
    EXPECT_TRUE(OffsetOrderWrong(0, 0));
    EXPECT_TRUE(OffsetOrderWrong(20, 10));
    EXPECT_FALSE(OffsetOrderWrong(10, 20));

    // Of the indices tried, only 3 hides the group.
    EXPECT_TRUE(CycleGroupVisible(-1)) << "no selection";
    for (int index : {0, 1, 2})
        EXPECT_TRUE(CycleGroupVisible(index)) << index;
    EXPECT_FALSE(CycleGroupVisible(3));
}

TEST(EditorTexts, FactorTextWithEitherSeparator)
{
    // Any non-zero position p shows p/128 exactly, so 3 gives 3/128 = 0.0234375. Position 0 shows
    // the word default instead of a number.
    struct Case {
        int position;
        const char* text; // with a decimal point
    } cases[] = {
        {0, "0 = default"},      {1, "1 = 0.0078125"}, {3, "3 = 0.0234375"},       {64, "64 = 0.5"},
        {128, "128 = 1"},        {192, "192 = 1.5"},   {255, "255 = 1.9921875"},   {127, "127 = 0.9921875"},
        {256 + 64, "64 = 0.5"}, // only the low byte counts
    };
    for (const auto& c : cases) {
        const QString point = QString::fromUtf8(c.text);
        EXPECT_EQ(FactorText(c.position, "."), point);
        // Only the separator differs between the two calls, and the digits stay the same.
        EXPECT_EQ(FactorText(c.position, ","), QString(point).replace('.', ','));
    }
}
