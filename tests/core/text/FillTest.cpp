/*
 * Checks Fill, which fills printf-style placeholders in a QString from a QVariantList in order.
 * Widths and precision are honoured, and %% gives one percent sign. Placeholders beyond the values
 * given, and a lone trailing %, stay as written.
 */
#include "core/text/Fill.h"

#include <gtest/gtest.h>

using kuvot::Fill;

TEST(Fill, FillsPlaceholdersInOrder)
{
    struct Case {
        const char* pattern;
        QVariantList values;
        const char* expected;
    } cases[] = {
        {"%d Ports gefunden:", {0}, "0 Ports gefunden:"},
        {"%d. port-ID: %lu", {2, 4000000000u}, "2. port-ID: 4000000000"},
        {"#%d -> 0x%02X (%d)", {3, 0x0A, 0x0A}, "#3 -> 0x0A (10)"},
        {"Gerät V%d.%d", {2, 3}, "Gerät V2.3"},
        {"%hu", {65535}, "65535"},
        {"DACLin.:%d(%2.2fV)", {512, 5.0049}, "DACLin.:512(5.00V)"},
        {"Fehler: %s", {QStringLiteral("kaputt")}, "Fehler: kaputt"},
        {"100%% sicher", {}, "100% sicher"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Fill(QString::fromUtf8(c.pattern), c.values), QString::fromUtf8(c.expected)) << c.pattern;
}

TEST(Fill, NeverReadsPastTheValuesGiven)
{
    // A catalogue entry with more placeholders than values must not crash.
    EXPECT_EQ(Fill(QStringLiteral("%d und %s und %n"), {7}), QStringLiteral("7 und %s und %n"));
    // A lone % at the end is no placeholder, so it is kept and the value 1 goes unused.
    EXPECT_EQ(Fill(QStringLiteral("Ende %"), {1}), QStringLiteral("Ende %"));
}
