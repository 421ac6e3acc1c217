/*
 * Checks the three-byte command frames (data, then address, then the 8-bit sum of the two) and
 * CheckAnswer. CheckAnswer reports Short for a read below the expected length and otherwise
 * compares the last byte with the low byte of the sum of the bytes before it.
 */
#include "core/link/CommandFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

using namespace kuvot;

TEST(CommandFrame, BuildsDataAddressAndSum)
{
    struct Case {
        CommandFrame frame;
        CommandFrame expected;
    } cases[] = {
        {MakeCommand(0x02), {0x02, 0xFF, 0x01}},
        {MakeCommand(Command::ReadAll), {0xED, 0xFF, 0xEC}},
        {MakeCellWrite(0, 0), {0x00, 0x00, 0x00}},
        {MakeCellWrite(0x10, 0xFF), {0xFF, 0x10, 0x0F}},
        {MakeCellWrite(9, 200), {0xC8, 0x09, 0xD1}},
        {MakeCellRead(255), {0xFF, 0xFE, 0xFD}},
    };
    // MakeCommand puts 0xFF in the address byte, and MakeCellRead puts 0xFE there with the cell as
    // data: 0xFF + 0xFE = 0x1FD keeps 0xFD, and 200 + 9 gives 0xD1.
    for (const auto& c : cases)
        EXPECT_EQ(c.frame, c.expected);
}

TEST(CommandFrame, ChecksAnswerLengthAndSum)
{
    const std::uint8_t identity[] = {0x17, 0x01, 0x2C, 0x19, 0x5D};
    // 0x17 + 0x01 + 0x2C + 0x19 = 0x5D, which matches the fifth byte.
    EXPECT_EQ(CheckAnswer(identity, 5, 5), AnswerStatus::Ok);
    const std::uint8_t wrong[] = {0x17, 0x01, 0x2C, 0x19, 0x5E};
    EXPECT_EQ(CheckAnswer(wrong, 5, 5), AnswerStatus::BadChecksum);
    EXPECT_EQ(CheckAnswer(identity, -1, 5), AnswerStatus::Short);

    std::vector<std::uint8_t> block(75, 0);
    EXPECT_EQ(CheckAnswer(block.data(), 75, 75), AnswerStatus::Ok) << "all zero bytes are a valid answer";
    // Bytes 0-73 summing to 0x1234: valid only with 0x34 last.
    std::fill(block.begin(), block.begin() + 18, 0xFF); // 18 * 255 + 70 = 0x1234
    block[18] = 70;
    ASSERT_EQ(std::accumulate(block.begin(), block.begin() + 74, 0), 0x1234);
    block[74] = 0x34;
    // Only the low byte of the sum counts, so 0x34 passes and the high byte 0x12 does not.
    EXPECT_EQ(CheckAnswer(block.data(), 75, 75), AnswerStatus::Ok);
    block[74] = 0x12;
    EXPECT_EQ(CheckAnswer(block.data(), 75, 75), AnswerStatus::BadChecksum);
    // A 74-byte read is short even when its last byte happens to match.
    block[73] = Sum8(block.data(), 73);
    EXPECT_EQ(CheckAnswer(block.data(), 74, 75), AnswerStatus::Short);
}
