/*
 * Turns a byte block into Intel HEX text that starts at address 0. Each pass of the loop writes
 * one data record of up to 16 bytes: length, 16-bit address, type 00, the data and a checksum. The
 * end-of-file record always closes the text. An empty block gives only the end-of-file record.
 */
#include "core/firmware/HexWriter.h"

#include <algorithm>

namespace kuvot {

namespace {
constexpr std::size_t kRecordBytes = 16;

void AppendByte(std::string& text, std::uint8_t byte, std::uint8_t& sum)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0xF];
    sum = static_cast<std::uint8_t>(sum + byte);
}
} // namespace

std::string IntelHex(std::span<const std::uint8_t> bytes)
{
    std::string text;
    for (std::size_t at = 0; at < bytes.size(); at += kRecordBytes) {
        // The last record takes the remainder; 40 bytes give records of 16, 16 and 8.
        const std::size_t n = std::min(kRecordBytes, bytes.size() - at);
        std::uint8_t sum = 0;
        text += ':';
        AppendByte(text, static_cast<std::uint8_t>(n), sum);
        AppendByte(text, static_cast<std::uint8_t>(at >> 8), sum);
        AppendByte(text, static_cast<std::uint8_t>(at), sum);
        AppendByte(text, 0, sum);
        for (std::size_t i = 0; i < n; ++i)
            AppendByte(text, bytes[at + i], sum);
        std::uint8_t ignored = 0;
        // Two's complement, so that all record bytes sum to 0 modulo 256; a sum of 0x3C gives
        // 0xC4, and a sum of 0 gives 0x100, which the cast makes 0.
        AppendByte(text, static_cast<std::uint8_t>(0x100 - sum), ignored);
        text += "\r\n";
    }
    return text + ":00000001FF\r\n";
}

} // namespace kuvot
