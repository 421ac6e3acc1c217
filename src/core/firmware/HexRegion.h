#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kuvot {

// One address region of an in-memory firmware image, filled from an Intel HEX
// file. A region nobody wrote into still has lowest == end and highest == start.
struct HexRegion {
    std::uint32_t start = 0;
    std::uint32_t end = 0;     // inclusive
    std::uint32_t lowest = 0;  // lowest address written so far
    std::uint32_t highest = 0; // highest address written so far, inclusive
    std::uint32_t mask = 0;    // ANDed with a record's address before the range test and the copy
    std::vector<std::uint8_t> data; // end - start + 1 bytes
    // Address of the first data record that began in the region and ran past
    // its end; the reader drops such a record whole.
    std::optional<std::uint32_t> overrun;
};

// Fills in the descriptor and allocates the buffer, every byte `fill`.
// Returns 0, or -1 (region left empty) when end < start or the buffer
// cannot be allocated.
int SetUpHexRegion(HexRegion& region, std::uint32_t start, std::uint32_t end, std::uint32_t mask,
                   std::uint8_t fill);

// Frees the buffer and clears the whole descriptor. Returns 0.
int ReleaseHexRegion(HexRegion& region);

// Reads Intel HEX records from `in` into the first region each data record
// falls into. Returns 0 when the file was read to its end (or to its
// end-of-file record), -1 at the first error, after appending one English
// message to `errors` (when given). What earlier lines stored stays.
int hex2bin(std::istream& in, std::span<HexRegion> regions, std::vector<std::string>* errors);

} // namespace kuvot
