// Intel HEX files written by the standard tools, from seeded random data: the
// reader must put exactly that data into its regions.
#include "core/firmware/HexRegion.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

using namespace kuvot;
namespace fs = std::filesystem;

namespace {

// Each test works in a temporary folder named after the process id; SetUp creates it and TearDown
// removes it with all the tool output.
class HexToolFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() / ("kuvot-hextools-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // A given seed always gives the same bytes, taken from the low 8 bits of each mt19937 output.
    // They go into `bytes` for comparison and into data.bin for the tools.
    fs::path WriteRandomBinary(unsigned seed, std::size_t size, std::vector<std::uint8_t>& bytes)
    {
        std::mt19937 random(seed);
        bytes.resize(size);
        for (auto& b : bytes)
            b = static_cast<std::uint8_t>(random());
        const auto path = dir_ / "data.bin";
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    // Runs a tool on data.bin, writing out.hex; the tools are installed by
    // the project's set-up script.
    fs::path Convert(const std::string& tool, const std::string& arguments)
    {
        // The output name is fixed, so `arguments` must write out.hex.
        const auto out = dir_ / "out.hex";
        const std::string command = "cd '" + dir_.string() + "' && " + tool + " " + arguments + " 2>&1";
        // The tool runs inside the folder, with stderr merged into the output. The failures are
        // non-fatal EXPECTs, so a failed tool shows up again later as a failed read.
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        EXPECT_TRUE(fs::exists(out)) << command;
        return out;
    }

    // Passing `errors` is optional; with the default null pointer the messages are dropped.
    static int Read(const fs::path& file, std::span<HexRegion> regions, std::vector<std::string>* errors = nullptr)
    {
        std::ifstream in(file);
        return hex2bin(in, regions, errors);
    }

    fs::path dir_;
};

} // namespace

TEST_F(HexToolFiles, ObjcopyImageFillsBothFirmwareRegions)
{
    for (unsigned seed : {1u, 2u, 3u}) {
        std::vector<std::uint8_t> bytes;
        // 0x4000 bytes exactly fill both regions: 0x3A00 for the application and 0x600 above it.
        WriteRandomBinary(seed, 0x4000, bytes);
        // objcopy ends its lines with CR LF.
        const auto hex = Convert("objcopy", "-I binary -O ihex data.bin out.hex");

        std::array<HexRegion, 2> image;
        ASSERT_EQ(SetUpHexRegion(image[0], 0x0000, 0x39FF, 0xFFFFFFFF, 0xFF), 0);
        ASSERT_EQ(SetUpHexRegion(image[1], 0x3A00, 0x3FFF, 0xFFFFFFFF, 0xFF), 0);
        ASSERT_EQ(Read(hex, image), 0) << "seed " << seed;
        // The file from offset 0 must split at 0x3A00 into the two regions with no byte lost or
        // shifted.
        EXPECT_EQ(image[0].data, std::vector(bytes.begin(), bytes.begin() + 0x3A00)) << "seed " << seed;
        EXPECT_EQ(image[1].data, std::vector(bytes.begin() + 0x3A00, bytes.end())) << "seed " << seed;
        // Stored bytes reach both ends of each region.
        EXPECT_EQ(image[0].lowest, 0u);
        EXPECT_EQ(image[0].highest, 0x39FFu);
        EXPECT_EQ(image[1].lowest, 0x3A00u);
        EXPECT_EQ(image[1].highest, 0x3FFFu);
        for (auto& region : image)
            ReleaseHexRegion(region);
    }
}

TEST_F(HexToolFiles, SrecCatFilesWithExtendedAddressesAndLongRecords)
{
    struct Case {
        unsigned seed;
        std::uint32_t offset;
        std::size_t size;
        int blockSize;
        std::uint32_t regionStart, mask;
    } cases[] = {
        // Crosses a 64 KiB boundary, so an extended linear address record
        // sits in the middle; with a start address record at the end.
        {11, 0xF000, 0x2000, 93, 0xF000, 0xFFFFFFFF},
        {12, 0xFFC3, 0x1000, 37, 0xFFC3, 0xFFFFFFFF},
        // A flash base folded down by the mask.
        {13, 0x08000000, 0x3A00, 64, 0x0000, 0x0000FFFF},
        {14, 0x20000, 1, 1, 0x20000, 0xFFFFFFFF},
    };
    for (const auto& c : cases) {
        std::vector<std::uint8_t> bytes;
        WriteRandomBinary(c.seed, c.size, bytes);
        const auto hex = Convert("srec_cat", "data.bin -binary -offset " + std::to_string(c.offset)
                                     + " -o out.hex -intel -Output_Block_Size " + std::to_string(c.blockSize)
                                     + " -Execution_Start_Address 0x1234");

        std::array<HexRegion, 1> region;
        // The region is sized to the data exactly, so a misplaced byte either overwrites another
        // byte or is dropped as an overrun, and the comparison fails in both cases.
        const std::uint32_t last = c.regionStart + static_cast<std::uint32_t>(c.size) - 1;
        ASSERT_EQ(SetUpHexRegion(region[0], c.regionStart, last, c.mask, 0xFF), 0);
        std::vector<std::string> errors;
        // Printing the errors shows which record the reader rejected.
        ASSERT_EQ(Read(hex, region, &errors), 0) << "seed " << c.seed << ": " << testing::PrintToString(errors);
        EXPECT_EQ(region[0].data, bytes) << "seed " << c.seed;
        EXPECT_EQ(region[0].lowest, c.regionStart);
        EXPECT_EQ(region[0].highest, last);
        ReleaseHexRegion(region[0]);
    }
}

TEST_F(HexToolFiles, SrecCatRecordsOf94BytesStopTheReader)
{
    std::vector<std::uint8_t> bytes;
    // 200 bytes in 94-byte blocks give records of 94, 94 and 12 bytes.
    WriteRandomBinary(21, 200, bytes);
    // A 94-byte record is 199 characters long, the size of the reader's piece in HexReaderTest.
    const auto hex = Convert("srec_cat", "data.bin -binary -o out.hex -intel -Output_Block_Size 94");

    std::array<HexRegion, 1> region;
    ASSERT_EQ(SetUpHexRegion(region[0], 0, 0xFF, 0xFFFFFFFF, 0xFF), 0);
    std::vector<std::string> errors;
    EXPECT_EQ(Read(hex, region, &errors), -1);
    EXPECT_EQ(errors, std::vector<std::string>{"hex2bin error: bad record format"});
    // The first record was whole and stays; its line end then read as a line.
    EXPECT_EQ(std::vector(region[0].data.begin(), region[0].data.begin() + 94),
              std::vector(bytes.begin(), bytes.begin() + 94));
    // 93 is the last address of the first record: the reader stops before the second record.
    EXPECT_EQ(region[0].highest, 93u);
    // Address 94 keeps its fill, so nothing from the second record was stored.
    EXPECT_EQ(region[0].data[94], 0xFF);
    ReleaseHexRegion(region[0]);
}
