// The profile format as the Windows profile service reads and writes it, and
// the Windows-1252 texts of the files exchanged with it.
#include "core/settings/ProfileFormat.h"
#include "core/settings/Windows1252.h"

#include <gtest/gtest.h>

#include <string>

using namespace kuvot;
using namespace std::string_literals;

namespace {

// A value of std::nullopt means the key must not be found.
struct ReadCase {
    const char* name;
    std::string file;
    const char* section;
    const char* key;
    std::optional<std::string> value;
};

// A file as a colleague's Windows program leaves it: CR LF, other sections,
// comments, blank lines.
const std::string kWindowsFile = "; Einstellungen Linie 3\r\n"
                                 "[Allgemein]\r\n"
                                 "Version=1\r\n"
                                 "\r\n"
                                 "[KUVOT]\r\n"
                                 "HWID=HW-ID:300\r\n"
                                 "Version=250\r\n"
                                 "Legend=Rolle 7\r\n"
                                 "\r\n"
                                 "[Andere]\r\n"
                                 "Legend=fremd\r\n";

class ProfileRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ProfileRead, FindsTheValueAsWindowsDoes)
{
    const ReadCase& c = GetParam();
    EXPECT_EQ(ReadProfileString(c.file, c.section, c.key), c.value);
}

// Each case name becomes the test name through the lambda below. The BinaryFile and NulInsideValue
// texts use the s suffix, which keeps the bytes after each \x00; a plain literal would end at the
// first one.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileRead,
    ::testing::Values(
        ReadCase{"WindowsFileOwnSection", kWindowsFile, "KUVOT", "Version", "250"},
        ReadCase{"WindowsFileOtherSection", kWindowsFile, "Allgemein", "Version", "1"},
        ReadCase{"KeyOfAnotherSectionIsNotOurs", kWindowsFile, "KUVOT", "Missing", std::nullopt},
        ReadCase{"NamesIgnoreCase", kWindowsFile, "kuvot", "LEGEND", "Rolle 7"},
        ReadCase{"LineFeedOnly", "[KUVOT]\nHWID=abc\n", "KUVOT", "HWID", "abc"},
        ReadCase{"LastLineWithoutEnd", "[KUVOT]\r\nHWID=abc", "KUVOT", "HWID", "abc"},
        ReadCase{"LoneCarriageReturns", "[KUVOT]\rHWID=abc\rConfig=17\r", "KUVOT", "Config", "17"},
        ReadCase{"ByteOrderMarkBeforeTheSection", "\xEF\xBB\xBF[KUVOT]\r\nConfig=17\r\n", "KUVOT", "Config", "17"},
        ReadCase{"BlanksAroundNamesAndValue", "  [ KUVOT ]  \r\n  Config \t=  17  \r\n", "KUVOT", "Config", "17"},
        ReadCase{"DoubleQuotesStripped", "[KUVOT]\r\nLegend=\"  a = b  \"\r\n", "KUVOT", "Legend", "  a = b  "},
        ReadCase{"SingleQuotesStripped", "[KUVOT]\r\nLegend='x'\r\n", "KUVOT", "Legend", "x"},
        ReadCase{"UnmatchedQuoteKept", "[KUVOT]\r\nLegend=\"x\r\n", "KUVOT", "Legend", "\"x"},
        ReadCase{"EmptyValue", "[KUVOT]\r\nLegend=\r\n", "KUVOT", "Legend", ""},
        ReadCase{"FirstOfTwoKeys", "[KUVOT]\r\nConfig=1\r\nConfig=2\r\n", "KUVOT", "Config", "1"},
        ReadCase{"FirstOfTwoSectionsOnly", "[KUVOT]\r\nConfig=1\r\n[KUVOT]\r\nVersion=250\r\n", "KUVOT", "Version",
                 std::nullopt},
        ReadCase{"CommentIsNoKey", "[KUVOT]\r\n;Config=1\r\n", "KUVOT", "Config", std::nullopt},
        ReadCase{"KeyBeforeAnySection", "Config=1\r\n[KUVOT]\r\n", "KUVOT", "Config", std::nullopt},
        ReadCase{"EmptyFile", "", "KUVOT", "Config", std::nullopt},
        ReadCase{"BinaryFile", "\x00\xff[KUVOT\x00]\r\n\x01=\x02\n"s, "KUVOT", "Config", std::nullopt},
        ReadCase{"NulInsideValue", "[KUVOT]\r\nLegend=a\x00z\r\n"s, "KUVOT", "Legend", "a\x00z"s}),
    [](const auto& info) { return std::string(info.param.name); });

struct WriteCase {
    const char* name;
    std::string before;
    const char* key;
    const char* value;
    std::string after;
};

class ProfileWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(ProfileWrite, ChangesOnlyTheKeyLine)
{
    const WriteCase& c = GetParam();
    // Every write goes to the KUVOT section.
    EXPECT_EQ(WriteProfileString(c.before, "KUVOT", c.key, c.value), c.after);
}

// A missing key is placed after the section's last entry and before its blank line, and a replaced
// key takes the caller's spelling without blanks around the equals sign. A new last line ends in
// CR LF even in a CR-only file. Each CR and each LF in a value becomes one blank, so "a\r\n[X]"
// yields "a  [X]".
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileWrite,
    ::testing::Values(
        WriteCase{"ReplacesInPlaceKeepingEverythingElse", kWindowsFile, "Version", "251",
                  "; Einstellungen Linie 3\r\n[Allgemein]\r\nVersion=1\r\n\r\n[KUVOT]\r\nHWID=HW-ID:300\r\n"
                  "Version=251\r\nLegend=Rolle 7\r\n\r\n[Andere]\r\nLegend=fremd\r\n"},
        WriteCase{"MissingKeyGoesAfterTheSectionsLastEntry", kWindowsFile, "Config", "66",
                  "; Einstellungen Linie 3\r\n[Allgemein]\r\nVersion=1\r\n\r\n[KUVOT]\r\nHWID=HW-ID:300\r\n"
                  "Version=250\r\nLegend=Rolle 7\r\nConfig=66\r\n\r\n[Andere]\r\nLegend=fremd\r\n"},
        WriteCase{"KeyOfOtherCaseIsReplaced", "[kuvot]\r\nconfig = 1\r\n", "Config", "2", "[kuvot]\r\nConfig=2\r\n"},
        WriteCase{"LineFeedFileKeepsItsEnds", "[KUVOT]\nConfig=1\nVersion=3\n", "Config", "2",
                  "[KUVOT]\nConfig=2\nVersion=3\n"},
        WriteCase{"LoneCarriageReturnFileUpdatedInPlace", "[KUVOT]\rConfig=1\rVersion=3\r", "Config", "2",
                  "[KUVOT]\rConfig=2\rVersion=3\r"},
        WriteCase{"LoneCarriageReturnEndsTheLastLine", "[KUVOT]\rConfig=1\r", "Version", "250",
                  "[KUVOT]\rConfig=1\rVersion=250\r\n"},
        WriteCase{"ByteOrderMarkFileUpdatedInPlace", "\xEF\xBB\xBF[KUVOT]\r\nConfig=1\r\n", "Config", "2",
                  "\xEF\xBB\xBF[KUVOT]\r\nConfig=2\r\n"},
        WriteCase{"ByteOrderMarkAloneGetsTheSectionRightAfterIt", "\xEF\xBB\xBF", "Config", "2",
                  "\xEF\xBB\xBF[KUVOT]\r\nConfig=2\r\n"},
        WriteCase{"LastLineWithoutEndGetsOne", "[KUVOT]\r\nConfig=1", "Version", "250",
                  "[KUVOT]\r\nConfig=1\r\nVersion=250\r\n"},
        WriteCase{"ReplacedLastLineStaysWithoutEnd", "[KUVOT]\r\nConfig=1", "Config", "2", "[KUVOT]\r\nConfig=2"},
        WriteCase{"MissingSectionIsAppended", "[Andere]\r\nx=1", "Config", "2",
                  "[Andere]\r\nx=1\r\n[KUVOT]\r\nConfig=2\r\n"},
        WriteCase{"EmptyFile", "", "Config", "2", "[KUVOT]\r\nConfig=2\r\n"},
        WriteCase{"OnlyTheFirstOfTwoSections", "[KUVOT]\r\nA=1\r\n[KUVOT]\r\nConfig=1\r\n", "Config", "2",
                  "[KUVOT]\r\nA=1\r\nConfig=2\r\n[KUVOT]\r\nConfig=1\r\n"},
        WriteCase{"LineBreaksInAValueCannotAddLines", "", "Legend", "a\r\n[X]\ny=1",
                  "[KUVOT]\r\nLegend=a  [X] y=1\r\n"},
        WriteCase{"BinaryBytesAroundStayPut", "\x00\xff\r\n[KUVOT]\r\n\x01\r\n"s, "Config", "2",
                  "\x00\xff\r\n[KUVOT]\r\n\x01\r\nConfig=2\r\n"s}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProfileFormat, TenMegabyteFileKeepsEveryForeignByte)
{
    std::string foreign;
    // Builds at least 10,000,000 bytes of entries in another section before the KUVOT one.
    for (int i = 0; foreign.size() < 10'000'000; ++i)
        foreign += "Messwert" + std::to_string(i) + "=" + std::to_string(i * 7) + "\r\n";
    const std::string before = "[Daten]\r\n" + foreign + "[KUVOT]\r\nConfig=1\r\n";
    const std::string after = WriteProfileString(before, "KUVOT", "Config", "2");
    // "1" becomes "2", so the size stays the same.
    EXPECT_EQ(after.size(), before.size());
    // Everything except the final three bytes, "1\r\n", must match the input byte for byte.
    EXPECT_EQ(after.compare(0, before.size() - 3, before, 0, before.size() - 3), 0);
    EXPECT_EQ(ReadProfileString(after, "KUVOT", "Config"), "2");
    // 12345 × 7 = 86415, so the foreign section can still be read after the write.
    EXPECT_EQ(ReadProfileString(after, "Daten", "Messwert12345"), "86415");
}

TEST(ProfileFormat, IntegersReadAsWindowsProgramsReadThem)
{
    // Decimal or 0x hex with an optional sign is read. Trailing junk, a leading blank, a bare
    // prefix or sign, or a decimal beyond int all give 0. 0xFFFFFFFF fits 32 bits and reads as -1,
    // while 0x100000000 does not and gives 0. The minimum is written as -2147483647 - 1 because
    // 2147483648 alone does not fit in an int.
    const std::pair<const char*, int> cases[] = {
        {"17", 17},          {"0x11", 17},     {"0X1f", 31},       {"-1", -1},   {"+5", 5},    {"256", 256},
        {"abc", 0},          {"12abc", 0},     {"", 0},            {"0x", 0},    {"-", 0},     {" 7", 0},
        {"2147483647", 2147483647},            {"2147483648", 0},  {"-2147483648", -2147483647 - 1},
        {"0xFFFFFFFF", -1},  {"0x100000000", 0}, {"99999999999999999999", 0},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(ProfileInteger(text), value) << text;
}

TEST(Windows1252, UmlautsDegreeAndEuroAreSingleBytes)
{
    const QString text = QStringLiteral("Größe 20°C € ÄÖÜß");
    const std::string bytes = ToWindows1252(text);
    EXPECT_EQ(bytes, "Gr\xf6\xdf" "e 20\xb0" "C \x80 \xc4\xd6\xdc\xdf");
    EXPECT_EQ(FromWindows1252(bytes), text);
}

TEST(Windows1252, EveryByteReadsBackUnchanged)
{
    std::string all;
    // All 256 byte values, including 0x00, must survive the round trip unchanged.
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    EXPECT_EQ(ToWindows1252(FromWindows1252(all)), all);
}

TEST(Windows1252, CharactersOutsideTheCodePageBecomeOneQuestionMark)
{
    // U+1F600 takes two UTF-16 units but still becomes a single question mark.
    EXPECT_EQ(ToWindows1252(QStringLiteral("a\u4e2db\U0001F600c")), "a?b?c");
}

} // namespace
