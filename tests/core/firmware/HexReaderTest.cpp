/*
 * Tests `hex2bin`, which reads Intel HEX text from a stream into a span of `HexRegion` buffers,
 * and `SetUpHexRegion`/`ReleaseHexRegion`, which size, fill and clear those buffers. `Record`
 * builds records with correct checksums. `Read` wraps text in a stream and collects the error
 * messages. `FirmwareImage` holds the two regions a firmware run uses, from 0x0000 to 0x39FF and
 * from 0x3A00 to 0x3FFF. Every region that is set up must be released: `FirmwareImage` does this
 * in its destructor, and the other tests call `ReleaseHexRegion` themselves. `RepeatingBuffer`
 * feeds lines far longer than any buffer the reader could hold.
 */
#include "core/firmware/HexRegion.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

using namespace kuvot;

namespace {

// One Intel HEX record with a correct checksum, without its line end.
std::string Record(int type, unsigned address, const std::vector<std::uint8_t>& bytes)
{
    // Header bytes in record order: byte count, address high byte, address low byte, record type;
    // only the low 16 bits of `address` are encoded.
    std::vector<std::uint8_t> raw = {static_cast<std::uint8_t>(bytes.size()), static_cast<std::uint8_t>(address >> 8),
                                     static_cast<std::uint8_t>(address), static_cast<std::uint8_t>(type)};
    raw.insert(raw.end(), bytes.begin(), bytes.end());
    // The checksum is the two's complement of the low byte of this sum, so all record bytes add up
    // to 0 mod 256; for the end record the sum is 1 and the checksum is 0xFF.
    unsigned sum = 0;
    for (auto b : raw)
        sum += b;
    raw.push_back(static_cast<std::uint8_t>(-sum));
    std::string line = ":";
    // Two hex digits plus the terminator that snprintf always writes.
    char pair[3];
    for (auto b : raw) {
        std::snprintf(pair, sizeof pair, "%02X", b);
        line += pair;
    }
    return line;
}

// Gives `n` bytes counting up from `first` and wrapping mod 256; for example, Bytes(4, 0x40) gives
// 40 41 42 43.
std::vector<std::uint8_t> Bytes(std::size_t n, std::uint8_t first = 0)
{
    std::vector<std::uint8_t> bytes(n);
    for (std::size_t i = 0; i < n; ++i)
        bytes[i] = static_cast<std::uint8_t>(first + i);
    return bytes;
}

const std::string kEnd = ":00000001FF";

// The two regions a firmware run reads a file into.
struct FirmwareImage {
    // Order matters: the reader hands a record to the first region that matches it.
    std::array<HexRegion, 2> regions;
    FirmwareImage()
    {
        // Arguments are start, inclusive end, address mask and fill byte. All-ones masks leave
        // addresses as read, and 0xFF matches erased flash; the first region holds 0x3A00 bytes.
        EXPECT_EQ(SetUpHexRegion(regions[0], 0x0000, 0x39FF, 0xFFFFFFFF, 0xFF), 0);
        EXPECT_EQ(SetUpHexRegion(regions[1], 0x3A00, 0x3FFF, 0xFFFFFFFF, 0xFF), 0);
    }
    ~FirmwareImage()
    {
        for (auto& region : regions)
            ReleaseHexRegion(region);
    }
    HexRegion& app() { return regions[0]; }
    HexRegion& upper() { return regions[1]; }
};

struct Outcome {
    int result;
    std::vector<std::string> errors;
};

// `result` is 0 on success and -1 on failure, as the tests below expect.
Outcome Read(const std::string& text, std::span<HexRegion> regions)
{
    std::istringstream in(text);
    Outcome outcome;
    outcome.result = hex2bin(in, regions, &outcome.errors);
    return outcome;
}

// After set-up, `lowest` equals `end` and `highest` equals `start` (see
// SetUpFillsAndReleaseClears), so any stored byte would move one of them; both bounds and every
// byte must be unchanged.
bool Untouched(const HexRegion& region, std::uint8_t fill = 0xFF)
{
    for (auto b : region.data)
        if (b != fill)
            return false;
    return region.lowest == region.end && region.highest == region.start;
}

// Streams a very long line without holding it in memory: `unit` repeated
// `count` times, then `tail`.
class RepeatingBuffer : public std::streambuf {
public:
    // `left_` counts how many more times `unit` is handed out before `tail`.
    RepeatingBuffer(std::string unit, std::size_t count, std::string tail = {})
        : unit_(std::move(unit)), tail_(std::move(tail)), left_(count)
    {
    }

protected:
    // Runs each time the get area is used up and hands out a whole string at once, so the stream
    // sees `unit` `count` times and then `tail` once.
    int_type underflow() override
    {
        // Choose the unit while copies remain, then the tail if it has not been handed out,
        // otherwise nothing.
        std::string* next = left_ > 0 ? &unit_ : tailDone_ ? nullptr : &tail_;
        // The default empty tail ends the stream right after the last unit.
        if (!next || next->empty())
            return traits_type::eof();
        if (next == &unit_)
            --left_;
        else
            tailDone_ = true;
        // The get area points straight into the member strings; they are never changed, so it
        // stays valid for the life of the buffer.
        setg(next->data(), next->data(), next->data() + next->size());
        return traits_type::to_int_type((*next)[0]);
    }

private:
    std::string unit_;
    std::string tail_;
    std::size_t left_;
    bool tailDone_ = false;
};

} // namespace

// Record sizes follow 11 + 2n characters for n data bytes: 93 gives 197, 94 gives 199 and 95 gives
// 201. The cases show the reader reading a line in pieces of at most 199 characters.
TEST(HexReader, ReadsOrRejectsWholeFiles)
{
    const std::string data = Record(0, 0x0000, Bytes(16));
    const std::string rec93 = Record(0, 0x0100, Bytes(93));
    const std::string rec94 = Record(0, 0x0100, Bytes(94));
    const std::string rec95 = Record(0, 0x0100, Bytes(95));
    ASSERT_EQ(rec93.size(), 197u);
    ASSERT_EQ(rec94.size(), 199u);
    std::string damaged = Record(0, 0x0000, {0x00});
    damaged[9] = 'G'; // reads as 0 if taken digit by digit, which would balance the sum

    const std::string ok;
    const std::string badFormat = "hex2bin error: bad record format";
    const std::string tooShort = "hex2bin error: record length too short";
    const std::string crc = "hex2bin error: crc checksum error";
    // The expectations set these rules. A line end after the last record without an end record
    // counts as an empty line and is a bad format. Nothing after the end record is read. The
    // 94-byte record fills a piece, so what follows reads as an empty line. The 95-byte record is
    // cut and comes out too short. The ELF bytes need an explicit length of 10 because they
    // contain NULs.
    struct Case {
        const char* what;
        std::string text;
        std::string error; // empty: reads without error
    } cases[] = {
        {"end record with line end", kEnd + "\n", ok},
        {"end record without line end", kEnd, ok},
        {"nothing after the end record is read", data + "\n" + kEnd + "\nnot hex at all\n\n", ok},
        {"CR LF line ends", data + "\r\n" + kEnd + "\r\n", ok},
        {"no end record, last line without line end", data + "\n" + data, ok},
        {"no end record, last line with line end", data + "\n" + data + "\n", badFormat},
        {"empty file", "", badFormat},
        {"blank line before the end record", data + "\n\n" + kEnd + "\n", badFormat},
        {"blank CR LF line", data + "\r\n\r\n" + kEnd + "\r\n", badFormat},
        {"line without colon", "00000001FF\n", badFormat},
        {"binary bytes", std::string("\x7F" "ELF\x02\x01\x01\0\0\0", 10), badFormat},
        {"end record missing its last digit, with line end", ":00000001F\n", crc},
        {"end record missing its last digit, no line end", ":00000001F", tooShort},
        {"colon alone", ":\n", tooShort},
        {"byte count larger than the line", ":10000000FF\n", tooShort},
        {"93 data bytes", rec93 + "\n" + kEnd + "\n", ok},
        {"94 data bytes fill the piece, the line end reads as empty", rec94 + "\n" + kEnd + "\n", badFormat},
        {"94 data bytes at the end of the file", rec94, badFormat},
        {"95 data bytes", rec95 + "\n" + kEnd + "\n", tooShort},
        {"wrong checksum", ":00000001FE\n", crc},
        {"damaged digit never passes the checksum", damaged + "\n" + kEnd + "\n", crc},
        {"lower-case digits", ":0400000001a2b3c4e2\n" + kEnd + "\n", ok},
        {"characters after the checksum are ignored", kEnd + "junk\n", ok},
        {"only colons", std::string(5000, ':'), crc},
        {"extended segment address", Record(2, 0, {0x10, 0x00}) + "\n" + kEnd + "\n",
         "hex2bin error: extended segment address record not supported"},
        {"start segment address is ignored", Record(3, 0, {0, 0, 0x12, 0x34}) + "\n" + kEnd + "\n", ok},
        {"start linear address is ignored", Record(5, 0, {0, 0, 0x12, 0x34}) + "\n" + kEnd + "\n", ok},
        {"record type 6", Record(6, 0, {}) + "\n", "hex2bin error: unknown record type 6"},
        {"record type 255", Record(255, 0, {}) + "\n", "hex2bin error: unknown record type 255"},
        {"extended linear address without its two bytes", Record(4, 0, {0x01}) + "\n" + kEnd + "\n", tooShort},
    };
    // Each case gets a new image, so data stored by one case cannot show up in the next.
    for (const auto& c : cases) {
        FirmwareImage image;
        const auto outcome = Read(c.text, image.regions);
        if (c.error.empty()) {
            EXPECT_EQ(outcome.result, 0) << c.what;
            EXPECT_TRUE(outcome.errors.empty()) << c.what;
        } else {
            // A failure must give exactly one message, with no extra lines.
            EXPECT_EQ(outcome.result, -1) << c.what;
            EXPECT_EQ(outcome.errors, std::vector<std::string>{c.error}) << c.what;
        }
    }
}

TEST(HexReader, PlacesDataRecordsIntoTheFirmwareImage)
{
    FirmwareImage image;
    const std::string file = Record(0, 0x0000, Bytes(16, 0x10)) + "\n"  //
        + Record(0, 0x0008, {0xAA, 0xBB}) + "\n"                         // overwrites
        + Record(0, 0x39F0, Bytes(32)) + "\n"                            // runs past the end: dropped whole
        + Record(0, 0x39FF, {0x5A}) + "\n"                               // last byte of the region
        + Record(0, 0x3A00, Bytes(4, 0x40)) + "\n"                       // upper region
        + Record(0, 0x4000, Bytes(8)) + "\n"                             // in no region
        + Record(0, 0x0100, {}) + "\n"                                   // empty: writes nothing
        + kEnd + "\n";
    const auto outcome = Read(file, image.regions);
    ASSERT_EQ(outcome.result, 0);

    const auto& app = image.app().data;
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(app[i], i == 8 ? 0xAA : i == 9 ? 0xBB : 0x10 + i) << i;
    // Nothing stores here: the 32-byte record at 0x39F0 would end at 0x3A0F, past the region end
    // of 0x39FF, so none of its bytes are written.
    for (int a = 16; a < 0x39FF; ++a)
        ASSERT_EQ(app[a], 0xFF) << a;
    EXPECT_EQ(app[0x39FF], 0x5A);
    EXPECT_EQ(image.app().lowest, 0x0000u);
    // `highest` reaches 0x39FF only through the single byte at 0x39FF; the dropped record does not
    // count.
    EXPECT_EQ(image.app().highest, 0x39FFu);
    // `overrun` keeps the start address of the record that did not fit.
    EXPECT_EQ(image.app().overrun, 0x39F0u) << "the dropped record is named";

    // Indexes into a region's data are offsets from its start, so address 0x3A00 is data[0].
    EXPECT_EQ(image.upper().data[0], 0x40);
    EXPECT_EQ(image.upper().data[3], 0x43);
    EXPECT_EQ(image.upper().data[4], 0xFF);
    EXPECT_EQ(image.upper().lowest, 0x3A00u);
    EXPECT_EQ(image.upper().highest, 0x3A03u);
    // Zero means no record overran; the record at 0x4000 matched no region and was ignored without
    // an error.
    EXPECT_FALSE(image.upper().overrun);
}

TEST(HexReader, ExtendedLinearAddressAndMask)
{
    std::array<HexRegion, 3> regions;
    ASSERT_EQ(SetUpHexRegion(regions[0], 0x0000, 0x00FF, 0xFFFFFFFF, 0x00), 0);
    ASSERT_EQ(SetUpHexRegion(regions[1], 0x10000, 0x100FF, 0xFFFFFFFF, 0x00), 0);
    // Folds a flash base of 0x08000000 down to offsets.
    ASSERT_EQ(SetUpHexRegion(regions[2], 0x0200, 0x02FF, 0x0000FFFF, 0x00), 0);
    // The type 4 record 0x0001 makes the next data address 0x00010010, which lands at offset 0x10
    // of the second region. After 0x0800, the address 0x08000280 matches only the third region,
    // whose mask cuts it to 0x0280, offset 0x80.
    const std::string file = Record(4, 0, {0x00, 0x01}) + "\n" + Record(0, 0x0010, {1, 2, 3}) + "\n"
        + Record(4, 0, {0x08, 0x00}) + "\n" + Record(0, 0x0280, {4, 5}) + "\n" + kEnd + "\n";
    ASSERT_EQ(Read(file, regions).result, 0);

    EXPECT_TRUE(Untouched(regions[0], 0x00)) << "the upper address moved the record up by 65536";
    EXPECT_EQ(regions[1].data[0x10], 1);
    EXPECT_EQ(regions[1].data[0x12], 3);
    EXPECT_EQ(regions[1].lowest, 0x10010u);
    EXPECT_EQ(regions[1].highest, 0x10012u);
    EXPECT_EQ(regions[2].data[0x80], 4);
    EXPECT_EQ(regions[2].lowest, 0x0280u) << "addresses are kept masked";
    EXPECT_EQ(regions[2].highest, 0x0281u);
    for (auto& region : regions)
        ReleaseHexRegion(region);
}

TEST(HexReader, FirstMatchingRegionTakesTheRecordOrDropsIt)
{
    std::array<HexRegion, 2> regions;
    // Both regions contain address 0, and the first is the smaller one.
    ASSERT_EQ(SetUpHexRegion(regions[0], 0x0000, 0x000F, 0xFFFFFFFF, 0xFF), 0);
    ASSERT_EQ(SetUpHexRegion(regions[1], 0x0000, 0x00FF, 0xFFFFFFFF, 0xFF), 0);
    // The record at 8 would run to 0x17, past the first region's end of 0x0F. Because the first
    // region takes it, it is dropped there and never passed to the wider second region; the record
    // at 4 with 16 bytes is dropped the same way.
    const auto outcome = Read(Record(0, 0x0008, Bytes(16)) + "\n" + Record(0, 0x0000, {7}) + "\n"
                                  + Record(0, 0x0004, Bytes(16)) + "\n" + kEnd,
                              regions);
    ASSERT_EQ(outcome.result, 0);
    EXPECT_EQ(regions[0].data[0], 7);
    // `overrun` still names the first dropped record, not the later one at 0x0004.
    EXPECT_EQ(regions[0].overrun, 0x0008u) << "the first one dropped";
    EXPECT_EQ(regions[0].data[8], 0xFF) << "the overlong record is dropped, not cut";
    EXPECT_TRUE(Untouched(regions[1])) << "no other region is tried";
    for (auto& region : regions)
        ReleaseHexRegion(region);
}

TEST(HexReader, RecordAtTheTopOfTheAddressSpaceDoesNotWrapIntoTheBuffer)
{
    std::array<HexRegion, 1> regions;
    // The region covers the last 256 addresses of the 32-bit space.
    ASSERT_EQ(SetUpHexRegion(regions[0], 0xFFFFFF00, 0xFFFFFFFF, 0xFFFFFFFF, 0xFF), 0);
    // With the upper address 0xFFFF, the 16 bytes at 0xFFF8 would end past 0xFFFFFFFF and must be
    // dropped rather than wrap to the buffer start. The 4 bytes at 0xFFFC end exactly at
    // 0xFFFFFFFF and fit.
    const std::string file = Record(4, 0, {0xFF, 0xFF}) + "\n" + Record(0, 0xFFF8, Bytes(16)) + "\n"
        + Record(0, 0xFFFC, {1, 2, 3, 4}) + "\n" + kEnd;
    ASSERT_EQ(Read(file, regions).result, 0);
    EXPECT_EQ(regions[0].data[0xF8], 0xFF);
    EXPECT_EQ(regions[0].data[0xFC], 1);
    EXPECT_EQ(regions[0].data[0xFF], 4);
    EXPECT_EQ(regions[0].highest, 0xFFFFFFFFu);
    ReleaseHexRegion(regions[0]);
}

TEST(HexReader, ReleasedRegionTakesNoRecords)
{
    std::array<HexRegion, 1> regions;
    ASSERT_EQ(SetUpHexRegion(regions[0], 0, 0xFF, 0xFFFFFFFF, 0xFF), 0);
    // Release leaves empty data and zeroed bounds.
    ReleaseHexRegion(regions[0]);
    EXPECT_EQ(Read(Record(0, 0, {1, 2}) + "\n" + kEnd, regions).result, 0);
    EXPECT_TRUE(regions[0].data.empty());
    // An empty span of regions is allowed; data records are then simply not stored.
    EXPECT_EQ(Read(Record(0, 0, {1}) + "\n" + kEnd, {}).result, 0) << "no regions at all";
}

TEST(HexReader, KeepsWhatWasStoredBeforeAnError)
{
    FirmwareImage image;
    // The second line is the end record with a wrong checksum.
    std::istringstream in(Record(0, 0x0020, {0x11}) + "\n:00000001FE\n");
    EXPECT_EQ(hex2bin(in, image.regions, nullptr), -1) << "the message is dropped without a list";
    // Bytes stored before the failing line are not rolled back.
    EXPECT_EQ(image.app().data[0x20], 0x11);
    EXPECT_EQ(image.app().lowest, 0x20u);
}

TEST(HexReader, HundredMegabyteLineIsReadInPieces)
{
    FirmwareImage image;
    // 199-character pieces, each a whole record followed by two ignored
    // characters, then the end record: the reader walks the whole line in
    // fixed memory.
    const std::string piece = Record(0, 0x0000, Bytes(93)) + "zz";
    ASSERT_EQ(piece.size(), 199u);
    // 100'000'000 / 199 = 502512 pieces, about 100 MB with no line end at all; the "zz" after each
    // checksum is ignored, and the end record follows as the tail.
    RepeatingBuffer buffer(piece, 100'000'000 / 199, kEnd);
    std::istream in(&buffer);
    std::vector<std::string> errors;
    EXPECT_EQ(hex2bin(in, image.regions, &errors), 0);
    // Every piece rewrites the same 93 bytes at addresses 0 to 92.
    EXPECT_EQ(image.app().highest, 92u);

    // 6,250,000 copies of 16 hex digits make 100,000,000 characters with no colon and no line end;
    // this must fail, not succeed or hang. `errors` is shared with the first read and is not
    // checked here.
    RepeatingBuffer hexDigits("0123456789ABCDEF", 100'000'000 / 16);
    std::istream digits(&hexDigits);
    EXPECT_EQ(hex2bin(digits, image.regions, &errors), -1);
}

TEST(HexRegion, SetUpFillsAndReleaseClears)
{
    HexRegion region;
    ASSERT_EQ(SetUpHexRegion(region, 0x3A00, 0x3FFF, 0xFFFFFFFF, 0xA5), 0);
    // 0x3FFF - 0x3A00 + 1 = 0x600 = 1536 bytes, since the end is inclusive.
    EXPECT_EQ(region.data.size(), 1536u);
    EXPECT_TRUE(Untouched(region, 0xA5));
    // The bounds start inverted, so the first stored byte sets both of them.
    EXPECT_EQ(region.lowest, 0x3FFFu);
    EXPECT_EQ(region.highest, 0x3A00u);
    EXPECT_EQ(region.mask, 0xFFFFFFFFu);

    EXPECT_EQ(ReleaseHexRegion(region), 0);
    // Release zeroes all five fields.
    EXPECT_EQ(region.start | region.end | region.lowest | region.highest | region.mask, 0u);
    EXPECT_TRUE(region.data.empty());

    // A failed set-up allocates nothing.
    EXPECT_EQ(SetUpHexRegion(region, 0x100, 0xFF, 0xFFFFFFFF, 0xFF), -1) << "end before start";
    EXPECT_TRUE(region.data.empty());
    // A released region can be set up again; a start equal to the end gives one byte.
    ASSERT_EQ(SetUpHexRegion(region, 7, 7, 0xFFFFFFFF, 0x00), 0);
    EXPECT_EQ(region.data.size(), 1u);
}
