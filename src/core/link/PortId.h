#pragma once

#include <cstdint>

namespace kuvot {

using PortId = std::uint32_t;

// The adapter's identity from EEPROM words 67 and 68 (the chip maker's
// chip-ID scheme): bytes swapped, bits shuffled within each byte, XORed.
PortId ComputePortId(std::uint16_t word67, std::uint16_t word68);

} // namespace kuvot
