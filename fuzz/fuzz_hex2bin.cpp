// Any bytes as an Intel HEX file, read into the two regions of a firmware
// image, then into regions where address arithmetic could wrap. Besides the
// sanitizers, checks what the reader promises about its results.
#include "core/firmware/HexRegion.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <istream>
#include <streambuf>
#include <string>
#include <vector>

using kuvot::HexRegion;

namespace {

// Serves the fuzzer's bytes to an istream without copying them. The const_cast is needed because
// setg takes char*.
class MemoryBuffer : public std::streambuf {
public:
    MemoryBuffer(const std::uint8_t* data, std::size_t size)
    {
        char* begin = const_cast<char*>(reinterpret_cast<const char*>(data));
        setg(begin, begin, begin + size);
    }
};

// Traps, so the fuzzer records a crash even in builds without assertions.
void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

// Every byte from `at` on for `n` bytes still holds the fill byte.
bool Filled(const HexRegion& region, std::uint64_t at, std::uint64_t n, std::uint8_t fill)
{
    // The reference spans are 0x4000 bytes, and a longer span fails the check. The largest region
    // here is 0x3A00 bytes. When n is 0, nothing is compared and the check passes.
    static const std::vector<std::uint8_t> ff(0x4000, 0xFF), zero(0x4000, 0x00);
    const auto& same = fill == 0xFF ? ff : zero;
    return n <= same.size() && std::memcmp(region.data.data() + at, same.data(), n) == 0;
}

void CheckRegion(const HexRegion& region, std::uint64_t size, std::uint8_t fill)
{
    Check(region.data.size() == size);
    // Lowest at end and highest at start is what the check treats as a region with no record
    // written.
    const bool untouched = region.lowest == region.end && region.highest == region.start;
    Check(region.start <= region.lowest && region.lowest <= region.end);
    Check(region.start <= region.highest && region.highest <= region.end);
    // Nothing outside lowest..highest was written.
    if (untouched) {
        Check(Filled(region, 0, size, fill));
        return;
    }
    Check(region.lowest <= region.highest);
    // Example: start 0x3A00, lowest 0x3A10, highest 0x3A1F gives below 0x10 and from 0x20. In a
    // 0x600 region, the last 0x5E0 bytes must then still hold the fill byte.
    const std::uint64_t below = region.lowest - region.start;
    // Widened before the +1, so highest 0xFFFFFFFF at the top of the address space cannot wrap.
    // For edges[0], from is 0x100, the region's size, and the tail check covers 0 bytes.
    const std::uint64_t from = std::uint64_t{region.highest} - region.start + 1;
    Check(Filled(region, 0, below, fill));
    Check(Filled(region, from, size - from, fill));
}

template <std::size_t N>
void ReadInto(const std::uint8_t* data, std::size_t size, std::array<HexRegion, N>& regions)
{
    MemoryBuffer buffer(data, size);
    std::istream in(&buffer);
    std::vector<std::string> errors;
    const int result = kuvot::hex2bin(in, regions, &errors);
    // A successful read returns 0 with no error text. A failed read returns -1 with exactly one
    // message, and that message starts with the prefix.
    Check(result == 0 || result == -1);
    Check(errors.size() == (result == 0 ? 0u : 1u));
    for (const auto& error : errors)
        Check(error.rfind("hex2bin error: ", 0) == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The two regions cover 0x0000..0x39FF and 0x3A00..0x3FFF back to back, filled with 0xFF.
    std::array<HexRegion, 2> image;
    Check(kuvot::SetUpHexRegion(image[0], 0x0000, 0x39FF, 0xFFFFFFFF, 0xFF) == 0);
    Check(kuvot::SetUpHexRegion(image[1], 0x3A00, 0x3FFF, 0xFFFFFFFF, 0xFF) == 0);
    ReadInto(data, size, image);
    CheckRegion(image[0], 0x3A00, 0xFF);
    CheckRegion(image[1], 0x0600, 0xFF);
    for (auto& region : image)
        Check(kuvot::ReleaseHexRegion(region) == 0);

    // Edge cases: one region ends at the top of the 32-bit space, one has its third argument equal
    // to its end, and one starts at address zero. Each is filled with 0x00.
    std::array<HexRegion, 3> edges;
    Check(kuvot::SetUpHexRegion(edges[0], 0xFFFFFF00, 0xFFFFFFFF, 0xFFFFFFFF, 0x00) == 0);
    Check(kuvot::SetUpHexRegion(edges[1], 0x00000100, 0x000001FF, 0x000001FF, 0x00) == 0);
    Check(kuvot::SetUpHexRegion(edges[2], 0x00000000, 0x0000003F, 0xFFFFFFFF, 0x00) == 0);
    ReadInto(data, size, edges);
    // The sizes are end - start + 1: 0x100, 0x100 and 0x40.
    CheckRegion(edges[0], 0x100, 0x00);
    CheckRegion(edges[1], 0x100, 0x00);
    CheckRegion(edges[2], 0x40, 0x00);
    return 0;
}
