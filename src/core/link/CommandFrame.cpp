/*
 * Adds bytes modulo 256 and judges a received answer: its count must match exactly, and when it
 * carries a checksum, its last byte must equal the sum of all before it.
 */
#include "core/link/CommandFrame.h"

namespace kuvot {

std::uint8_t Sum8(const std::uint8_t* bytes, std::size_t n)
{
    std::uint8_t sum = 0;
    // The cast wraps each step, so 0xF0 plus 0x20 leaves 0x10.
    for (std::size_t i = 0; i < n; ++i)
        sum = static_cast<std::uint8_t>(sum + bytes[i]);
    return sum;
}

AnswerStatus CheckAnswer(const std::uint8_t* answer, int received, int expected, bool hasChecksum)
{
    // A failed read (-1) or any partial count is Short; expected <= 0 is Short too, which keeps
    // expected - 1 from indexing before the buffer.
    if (received != expected || expected <= 0)
        return AnswerStatus::Short;
    if (hasChecksum && Sum8(answer, static_cast<std::size_t>(expected - 1)) != answer[expected - 1])
        return AnswerStatus::BadChecksum;
    return AnswerStatus::Ok;
}

} // namespace kuvot
