/*
 * Derives the adapter's 32-bit identity from two EEPROM words: each word has its two bytes
 * swapped, word 67 becomes the upper half, every byte has its bits moved by a fixed table, and the
 * whole is XORed with a constant.
 */
#include "core/link/PortId.h"

namespace kuvot {

namespace {

std::uint8_t ShuffleBits(std::uint8_t in)
{
    // Output bit for input bits 0..7.
    static constexpr int kTarget[8] = {1, 6, 0, 7, 3, 4, 2, 5};
    std::uint8_t out = 0;
    for (int bit = 0; bit < 8; ++bit)
        if (in & (1u << bit))
            out |= static_cast<std::uint8_t>(1u << kTarget[bit]);
    return out;
}

std::uint16_t SwapBytes(std::uint16_t w)
{
    // For example 0x1234 becomes 0x3412.
    return static_cast<std::uint16_t>((w << 8) | (w >> 8));
}

} // namespace

PortId ComputePortId(std::uint16_t word67, std::uint16_t word68)
{
    const std::uint32_t v = (std::uint32_t{SwapBytes(word67)} << 16) | SwapBytes(word68);
    std::uint32_t shuffled = 0;
    // Byte 0 is the lowest; each byte keeps its place and only the bits inside it move.
    for (int byte = 0; byte < 4; ++byte)
        shuffled |= std::uint32_t{ShuffleBits(static_cast<std::uint8_t>(v >> (8 * byte)))} << (8 * byte);
    return shuffled ^ 0xA5F0F7D1u;
}

} // namespace kuvot
