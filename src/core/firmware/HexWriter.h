#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace kuvot {

// `bytes` from address 0 as Intel HEX: data records of 16 bytes with CR LF,
// then the end-of-file record, as the HEX reader takes them back.
std::string IntelHex(std::span<const std::uint8_t> bytes);

} // namespace kuvot
