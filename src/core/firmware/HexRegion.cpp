#include "core/firmware/HexRegion.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <new>
#include <stdexcept>

namespace kuvot {

namespace {

// The reader takes a line in pieces of this many characters, as a fixed
// 200-byte line buffer would: a record with 94 data bytes fills a piece
// exactly, and anything longer can never pass the length test.
constexpr std::size_t kPieceLength = 199;
constexpr std::size_t kShortestRecord = 11; // ":" count address type checksum

enum RecordType : int {
    Data = 0,
    EndOfFile = 1,
    ExtendedSegmentAddress = 2,
    StartSegmentAddress = 3,
    ExtendedLinearAddress = 4,
    StartLinearAddress = 5,
};

struct Piece {
    std::array<char, kPieceLength> text;
    std::size_t length = 0;
};

// Reads up to the next LF (kept) or kPieceLength characters. The file counts
// as text, so CR LF arrives as one LF whatever mode the stream was opened in.
// A stream that runs out is marked with eofbit, which ends the next round.
Piece ReadPiece(std::istream& in)
{
    Piece piece;
    std::streambuf* buffer = in.good() ? in.rdbuf() : nullptr;
    if (!buffer)
        return piece;
    using Traits = std::istream::traits_type;
    while (piece.length < kPieceLength) {
        const auto c = buffer->sbumpc();
        if (Traits::eq_int_type(c, Traits::eof())) {
            in.setstate(std::ios::eofbit);
            break;
        }
        if (c == '\r' && buffer->sgetc() == '\n')
            continue;
        piece.text[piece.length++] = Traits::to_char_type(c);
        if (c == '\n')
            break;
    }
    return piece;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// A pair with a character that is not a hexadecimal digit is marked damaged,
// so that the checksum test always rejects it: any value given to it could
// balance the sum by chance and put wrong bytes into the image.
std::uint8_t PairAt(const Piece& piece, std::size_t at, bool& damaged)
{
    const int high = HexDigit(piece.text[at]);
    const int low = HexDigit(piece.text[at + 1]);
    if (high < 0 || low < 0)
        damaged = true;
    return static_cast<std::uint8_t>(std::max(high, 0) * 16 + std::max(low, 0));
}

bool HasBuffer(const HexRegion& region)
{
    return region.end >= region.start
        && region.data.size() == std::uint64_t{region.end} - region.start + 1;
}

void PlaceData(std::span<HexRegion> regions, std::uint32_t address, const std::uint8_t* bytes, std::size_t n)
{
    // An empty record writes nothing, so it must not move lowest or highest.
    if (n == 0)
        return;
    // A region that was never set up (or already released) has no buffer to
    // copy into, so it takes no records.
    const auto region = std::find_if(regions.begin(), regions.end(), [address](const HexRegion& r) {
        const std::uint32_t masked = address & r.mask;
        return HasBuffer(r) && r.start <= masked && masked <= r.end;
    });
    if (region == regions.end())
        return;
    const std::uint32_t first = address & region->mask;
    // 64-bit, so a record near the top of the 32-bit space cannot wrap round
    // below `end` and be copied past the buffer.
    const std::uint64_t last = std::uint64_t{first} + n - 1;
    if (last > region->end) {
        if (!region->overrun)
            region->overrun = first;
        return;
    }
    std::copy_n(bytes, n, region->data.begin() + (first - region->start));
    region->lowest = std::min(region->lowest, first);
    region->highest = std::max<std::uint32_t>(region->highest, static_cast<std::uint32_t>(last));
}

int Fail(std::vector<std::string>* errors, std::string message)
{
    if (errors)
        errors->push_back(std::move(message));
    return -1;
}

} // namespace

int SetUpHexRegion(HexRegion& region, std::uint32_t start, std::uint32_t end, std::uint32_t mask,
                   std::uint8_t fill)
{
    region = HexRegion{};
    if (end < start)
        return -1;
    const std::uint64_t size = std::uint64_t{end} - start + 1;
    if (size > region.data.max_size())
        return -1;
    try {
        region.data.assign(static_cast<std::size_t>(size), fill);
    } catch (const std::bad_alloc&) {
        return -1;
    } catch (const std::length_error&) {
        return -1;
    }
    region.start = start;
    region.end = end;
    region.lowest = end;
    region.highest = start;
    region.mask = mask;
    return 0;
}

int ReleaseHexRegion(HexRegion& region)
{
    region = HexRegion{};
    return 0;
}

int hex2bin(std::istream& in, std::span<HexRegion> regions, std::vector<std::string>* errors)
{
    std::uint32_t upperAddress = 0;
    bool endSeen = false;
    while (!in.eof() && !endSeen) {
        const Piece line = ReadPiece(in);
        if (line.length == 0 || line.text[0] != ':')
            return Fail(errors, "hex2bin error: bad record format");
        // Both length tests count the line end, as the characters read do.
        if (line.length < kShortestRecord)
            return Fail(errors, "hex2bin error: record length too short");
        bool damaged = false;
        const std::size_t n = PairAt(line, 1, damaged);
        if (line.length < 2 * n + kShortestRecord)
            return Fail(errors, "hex2bin error: record length too short");

        const std::uint8_t addressHigh = PairAt(line, 3, damaged);
        const std::uint8_t addressLow = PairAt(line, 5, damaged);
        const std::uint8_t type = PairAt(line, 7, damaged);
        std::array<std::uint8_t, 255> data;
        unsigned sum = static_cast<unsigned>(n) + addressHigh + addressLow + type;
        for (std::size_t i = 0; i < n; ++i) {
            data[i] = PairAt(line, 9 + 2 * i, damaged);
            sum += data[i];
        }
        const std::uint8_t checksum = PairAt(line, 9 + 2 * n, damaged);
        if (damaged || static_cast<std::uint8_t>(sum + checksum) != 0)
            return Fail(errors, "hex2bin error: crc checksum error");

        switch (type) {
        case Data:
            PlaceData(regions, upperAddress << 16 | addressHigh << 8 | addressLow, data.data(), n);
            break;
        case EndOfFile:
            endSeen = true;
            break;
        case ExtendedSegmentAddress:
            return Fail(errors, "hex2bin error: extended segment address record not supported");
        case StartSegmentAddress:
        case StartLinearAddress:
            break;
        case ExtendedLinearAddress:
            // Without its two bytes the record gives no address; guessing one
            // would place every following record somewhere it does not belong.
            if (n < 2)
                return Fail(errors, "hex2bin error: record length too short");
            upperAddress = data[0] << 8 | data[1];
            break;
        default:
            return Fail(errors, "hex2bin error: unknown record type " + std::to_string(type));
        }
    }
    return 0;
}

} // namespace kuvot
