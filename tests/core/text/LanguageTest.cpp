/*
 * Tests how the language is chosen. LanguageFor takes the first wanted locale whose language part
 * the program speaks, and falls back to English otherwise. LanguageOption reads --lang, given
 * either separately or joined with =; the last one counts, and unknown, upper-case or missing
 * names are refused. SelectLanguage switches what T returns, with German as the source text.
 */
#include "core/text/Language.h"
#include "core/text/Translate.h"

#include <gtest/gtest.h>

using namespace kuvot;

// For de-CH followed by en-GB, de wins by coming first, not by any region match. C and an empty
// list both give en.
TEST(Language, TheFirstWantedLanguageSpokenWinsElseEnglish)
{
    const struct Case {
        QStringList wanted;
        const char* language;
    } cases[] = {
        {{"de-DE", "de"}, "de"},
        {{"de-AT"}, "de"},
        {{"de-CH", "en-GB"}, "de"},
        {{"en-US", "de-DE"}, "en"},
        {{"fr-FR", "fr", "de"}, "de"}, // the user's own fall-back
        {{"fr-FR", "fr"}, "en"},
        {{"C"}, "en"},
        {{}, "en"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LanguageFor(c.wanted), c.language) << c.wanted.join(',').toStdString();
}

TEST(Language, TheOptionNamesALanguageTheProgramsSpeak)
{
    const struct Case {
        QStringList arguments;
        std::optional<QString> language; // empty: not given; nothing: refused
    } cases[] = {
        {{"--simulator"}, QString()},
        {{"--lang", "en", "info"}, "en"},
        {{"--lang=de"}, "de"},
        {{"--lang", "en", "--lang", "de"}, "de"},
        {{"--lang", "fr"}, std::nullopt},
        {{"--lang=EN"}, std::nullopt},
        {{"info", "--lang"}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LanguageOption(c.arguments), c.language) << c.arguments.join(' ').toStdString();
}

TEST(Language, EnglishComesFromTheEmbeddedCatalogueAndGermanIsTheSource)
{
    ASSERT_TRUE(SelectLanguage("en"));
    EXPECT_EQ(T("Gerät wurde ausgelesen!"), "Device has been read!");
    EXPECT_FALSE(SelectLanguage("xx"));
    EXPECT_EQ(T("Gerät wurde ausgelesen!"), "Device has been read!") << "a failed choice keeps the language";
    ASSERT_TRUE(SelectLanguage("de"));
    EXPECT_EQ(T("Gerät wurde ausgelesen!"), "Gerät wurde ausgelesen!");
}
