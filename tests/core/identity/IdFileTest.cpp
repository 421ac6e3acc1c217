/*
 * Tests IdFileLookup, which reads a JSON file with a top-level DATE and an IDS array and fills in
 * date, type, TK and legend for the first entry with a given ID. It also tests the helpers that
 * join an entry into a caption and turn file text into valid UTF-8. Every lookup goes through
 * LookUp, whose presets show which outputs the lookup wrote. Fixture tests write their own ID.txt
 * into a per-process temporary directory that is removed after each test, while the other tests
 * read the checked-in ids.json. Failures show up as -1. The date is written once the file parses
 * with a DATE key, whether or not the ID is found.
 */
#include "core/identity/IdFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

using namespace kuvot;
namespace fs = std::filesystem;

namespace {

// Presets that no file supplies, so that an output the lookup leaves alone
// is told apart from one it set to empty.
struct Lookup {
    std::string date = "preset date";
    std::string type = "preset type";
    // kNoTk is the preset here, so a lookup that finds nothing must leave tk unchanged, and the
    // cases compare against kNoTk for that.
    int tk = kNoTk;
    std::string legend = "preset legend";
    // 99 is neither 0 nor -1, the two results the lookup gives in these tests.
    int result = 99;
};

Lookup LookUp(const fs::path& path, int id)
{
    Lookup out;
    out.result = IdFileLookup(path, id, out.date, out.type, out.tk, out.legend);
    return out;
}

class IdFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process ID in the directory name keeps test runs that happen at the same time from
        // sharing files.
        dir_ = fs::temp_directory_path() / ("kuvot-idfile-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path Write(const std::string& content)
    {
        const auto path = dir_ / "ID.txt";
        // Binary mode writes the bytes as given, including the invalid UTF-8 of the encoding
        // tests, and trunc replaces the previous content.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
        return path;
    }

    fs::path dir_;
};

const fs::path kIds = fs::path(KUVOT_TEST_DATA) / "ids.json";

} // namespace

TEST(IdFileLookup, FindsTheFirstEntryWithTheId)
{
    struct Case {
        int id;
        int result;
        std::string type;
        int tk;
        std::string legend;
    } cases[] = {
        {300, 0, "KUVOT-2", 12, "Walzwerk Süd"}, // not the later entry with the same ID
        {301, 0, "KUVOT-3", kNoTk, "ohne TK"},
        {302, 0, "KUVOT-1", kNoTk, "TK -1"},
        {0, 0, "Text-ID", kNoTk, "zählt als 0"}, // "ID": "17" is no number, so it counts as 0
        {17, 0, "Bruch", 3, ""},                 // fractions dropped; a legend that is no string is empty
        {65535, 0, "Überlauf", 0, ""},           // "TK": "7" counts as 0, "LEGENDE": null as empty
        {401, 0, "preset type", kNoTk, "preset legend"}, // lower-case keys are other keys
        {400, -1, "preset type", kNoTk, "preset legend"}, // "Id" is not "ID"
        {65534, -1, "preset type", kNoTk, "preset legend"},
        {5, -1, "preset type", kNoTk, "preset legend"},
    };
    // Found entries set only the fields they carry under upper-case keys, as ID 401 shows by
    // keeping every preset with result 0; the file's DATE is copied in every case.
    for (const auto& c : cases) {
        const auto out = LookUp(kIds, c.id);
        EXPECT_EQ(out.result, c.result) << c.id;
        EXPECT_EQ(out.type, c.type) << c.id;
        EXPECT_EQ(out.tk, c.tk) << c.id;
        EXPECT_EQ(out.legend, c.legend) << c.id;
        EXPECT_EQ(out.date, "2023-05-17") << "date is set found or not, id " << c.id;
    }
}

TEST_F(IdFile, EveryFailureIsMinusOne)
{
    struct Case {
        const char* what;
        std::string content;
        std::string date; // after a lookup of ID 1
    } cases[] = {
        {"empty file", "", "preset date"},
        {"not JSON", "ID=1", "preset date"},
        {"JSON cut short", R"({"DATE":"d","IDS":[{"ID":1})", "preset date"},
        {"no IDS", R"({"DATE":"d"})", "d"},
        {"IDS not an array", R"({"DATE":"d","IDS":{"ID":1}})", "d"},
        {"keys in lower case", R"({"date":"d","ids":[{"ID":1}]})", "preset date"},
        {"top level is an array", R"([{"ID":1}])", "preset date"},
        {"only numbers count as IDs", R"({"DATE":7,"IDS":[{"ID":true},{"ID":"1"},{"ID":[1]}]})", ""},
        {"IDs beyond the int range", R"({"IDS":[{"ID":4294967297},{"ID":-1e300},{"ID":1e999}]})", "preset date"},
        // Deeper than cJSON's nesting limit: no tree, not a stack overflow.
        {"nested ten thousand levels", R"({"DATE":"d","IDS":[)" + std::string(10000, '[') + std::string(10000, ']')
             + R"(,{"ID":1}]})",
         "preset date"},
    };
    // Type and TK must never change on failure, while the expected date shows which files got as
    // far as a DATE key; a DATE that is no string, like 7, clears the date to empty.
    for (const auto& c : cases) {
        const auto out = LookUp(Write(c.content), 1);
        EXPECT_EQ(out.result, -1) << c.what;
        EXPECT_EQ(out.date, c.date) << c.what;
        EXPECT_EQ(out.type, "preset type") << c.what;
        EXPECT_EQ(out.tk, kNoTk) << c.what;
    }

    // A missing file, a directory in place of a file and /dev/zero, which never ends, each give
    // -1.
    for (const fs::path& path : {dir_ / "missing.txt", dir_, fs::path("/dev/zero")})
        EXPECT_EQ(LookUp(path, 1).result, -1) << path;
}

TEST_F(IdFile, ToleratesOddStructure)
{
    // Entries that are not objects, an object without an ID and 900 nested levels (fewer than the
    // ten-thousand-level case) are passed over, and the first object with ID 1 wins over the later
    // one.
    const auto path = Write(R"({"IDS":[1,"x",null,[{"ID":1}],{"TYP":"no id"},)" + std::string(900, '[')
                            + std::string(900, ']') + R"(,{"ID":1,"TYP":"t","TK":-5},{"ID":1,"TYP":"later"}]})");
    const auto out = LookUp(path, 1);
    EXPECT_EQ(out.result, 0);
    EXPECT_EQ(out.type, "t");
    EXPECT_EQ(out.tk, -5);
    // The file has no DATE, so the date preset stays.
    EXPECT_EQ(out.date, "preset date");
    // A TK of -5 is printed like any other value; only kNoTk drops the TK part from the caption.
    EXPECT_EQ(IdEntryCaption(out.type, "", out.tk, ""), "t, , TK=-5, ");
}

TEST_F(IdFile, TextsAreReadAsUtf8OrElseAsWindows1252)
{
    struct Case {
        const char* name;
        std::string file;
        std::string date, type, legend;
    } cases[] = {
        {"UTF-8 with escapes",
         "{\"DATE\":\"2023\",\"IDS\":[{\"ID\":1,\"TYP\":\"K\xC3\xBC\",\"LEGENDE\":\"\\u00e4\\ud83d\\ude00\"}]}",
         "2023", "K\u00FC", "\u00E4\U0001F600"},
        {"saved by a Windows tool",
         "{\"DATE\":\"M\xE4rz\",\"IDS\":[{\"ID\":1,\"TYP\":\"Ger\xE4t \x80\",\"LEGENDE\":\"\x81 \\u00e4\"}]}",
         "M\u00E4rz", "Ger\u00E4t \u20AC", "\uFFFD \u00E4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto out = LookUp(Write(c.file), 1);
        ASSERT_EQ(out.result, 0);
        EXPECT_EQ(out.date, c.date);
        EXPECT_EQ(out.type, c.type);
        EXPECT_EQ(out.legend, c.legend);
    }
}

TEST_F(IdFile, MillionEntriesAreWalkedOnce)
{
    std::string json = R"({"DATE":"d","IDS":[)";
    // That makes 1,000,001 entries, with the only ID 2 at the very end, so finding it and missing
    // ID 3 both go through the whole array.
    for (int i = 0; i < 1'000'000; ++i)
        json += R"({"ID":1},)";
    json += R"({"ID":2,"TYP":"last","TK":250}]})";
    const auto path = Write(json);

    const auto started = std::chrono::steady_clock::now();
    const auto last = LookUp(path, 2);
    const auto missing = LookUp(path, 3);
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(last.result, 0);
    EXPECT_EQ(last.type, "last");
    EXPECT_EQ(last.tk, 250);
    EXPECT_EQ(missing.result, -1);
    EXPECT_EQ(missing.date, "d");
    // The time for both lookups is only recorded as a test property and is never checked.
    RecordProperty("two_lookups_ms",
                   static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
}

TEST_F(IdFile, OversizedFileIsRefusedUnreadAndSaysWhy)
{
    // One line padded to the size (sparse, so the test writes almost nothing).
    const auto path = Write(R"({"IDS":[{"ID":1}]} )");
    std::string date, type, legend;
    int tk = kNoTk;
    bool oversized = false;
    // resize_file pads with zero bytes after the JSON text; at one byte over kIdFileMaxBytes the
    // lookup fails and sets the flag.
    fs::resize_file(path, kIdFileMaxBytes + 1);
    EXPECT_EQ(IdFileLookup(path, 1, date, type, tk, legend, &oversized), -1);
    EXPECT_TRUE(oversized);
    // At exactly kIdFileMaxBytes the file is read, and the zero padding after the JSON does not
    // stop the entry from being found.
    fs::resize_file(path, kIdFileMaxBytes);
    EXPECT_EQ(IdFileLookup(path, 1, date, type, tk, legend, &oversized), 0) << "the limit itself is still read";
    EXPECT_FALSE(oversized);
    // A missing file also fails but leaves the flag false, so a caller can tell a file that is too
    // large from one that is absent.
    EXPECT_EQ(IdFileLookup(dir_ / "missing.json", 1, date, type, tk, legend, &oversized), -1);
    EXPECT_FALSE(oversized);
}

TEST(IdEntryCaption, JoinsTheEntryIntoOneLine)
{
    struct Case {
        std::string type, legend;
        int tk;
        std::string date, caption;
    } cases[] = {
        {"T", "L", 12, "D", "T, L, TK=12, D"},
        {"T", "L", kNoTk, "D", "T, L, D"},
        {"T", "L", 0, "", "T, L, TK=0, "},
        {"", "", kNoTk, "", ", , "},
        {"T", "L", -2147483647 - 1, "D", "T, L, TK=-2147483648, D"},
    };
    // TK=n is added only when tk is not kNoTk. The INT_MIN case is written as -2147483647 - 1
    // because 2147483648 does not fit in an int literal.
    for (const auto& c : cases)
        EXPECT_EQ(IdEntryCaption(c.type, c.legend, c.tk, c.date), c.caption);
}

TEST(ValidUtf8, ReplacesEachIllFormedPart)
{
    struct Case {
        std::string bytes, text;
    } cases[] = {
        {"plain ASCII", "plain ASCII"},
        {"\xC3\xBC \xE2\x82\xAC \xF0\x9F\x98\x80", "ü € 😀"},
        {"\xFF", "\uFFFD"},
        {"\xC3", "\uFFFD"},               // cut short at the end
        {"\xE2\x82" "A", "\uFFFD" "A"},   // cut short: one replacement, the next byte kept
        {"\xC0\xAF", "\uFFFD\uFFFD"},     // overlong
        {"\xE0\x80\x80", "\uFFFD\uFFFD\uFFFD"},
        {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"}, // surrogate
        {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"}, // above U+10FFFF
        {"\xF4\x8F\xBF\xBF", "\U0010FFFF"},
        {"\x80\xBF", "\uFFFD\uFFFD"},
    };
    // A sequence cut short becomes a single U+FFFD and the byte after it is kept. Overlong,
    // surrogate and out-of-range sequences give one replacement per byte, and U+10FFFF is the
    // highest value that passes.
    for (const auto& c : cases)
        EXPECT_EQ(ValidUtf8(c.bytes), c.text) << testing::PrintToString(c.bytes);
}

TEST(Windows1252ToUtf8, MapsTheCodePage)
{
    struct Case {
        std::string bytes, text;
    } cases[] = {
        {"plain", "plain"},
        {"\x80\x8A\x9F", "\u20AC\u0160\u0178"},
        {"\x81\x8D\x8F\x90\x9D", "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"}, // undefined in the code page
        {"\xA0\xC4\xDF\xFF", "\u00A0\u00C4\u00DF\u00FF"},
    };
    // Bytes 0x80 to 0x9F map to the code page's own characters, and the five it leaves undefined
    // become U+FFFD. Bytes 0xA0 to 0xFF map to the code point of the same number.
    for (const auto& c : cases)
        EXPECT_EQ(Windows1252ToUtf8(c.bytes), c.text) << testing::PrintToString(c.bytes);
}
