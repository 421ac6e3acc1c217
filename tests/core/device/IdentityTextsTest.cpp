/*
 * Checks the identity texts: version bytes shown as tens and units, the hardware id in decimal,
 * and the two-line version check, whose patterns go through translation before their numbers are
 * filled in.
 */
#include "core/device/IdentityTexts.h"

#include "support/FakeTranslator.h"

#include <gtest/gtest.h>

using namespace kuvot;

TEST(IdentityTexts, VersionLabels)
{
    struct Case {
        std::uint8_t version;
        const char* firmware;
        const char* required;
    } cases[] = {
        {23, "V2.3", "V2.3x"}, {7, "V0.7", "V0.7x"}, {25, "V2.5", "V2.5x"}, {123, "V12.3", "V12.3x"},
        {0, "V0.0", "V0.0x"},  {255, "V25.5", "V25.5x"},
    };
    // A version byte v shows as v/10 and v%10, so 123 becomes V12.3. The required form adds a
    // trailing x.
    for (const auto& c : cases) {
        EXPECT_EQ(FirmwareVersionText(c.version), c.firmware);
        EXPECT_EQ(RequiredVersionText(c.version), c.required);
    }
    EXPECT_EQ(HardwareIdText(300), "300");
    EXPECT_EQ(HardwareIdText(0xFFFF), "65535");
}

TEST(IdentityTexts, OnlyRequiredVersion25Fits)
{
    // Only a required version of 25 yields the compatible line, which reads V2.50.x. Any other
    // value names itself in the error line, so 24 appears as V2.4.x.
    EXPECT_EQ(VersionCheckLines(23, 25),
              (QStringList{QString::fromUtf8("Gerät V2.3"), "Manager-Software V2.50.x ist kompatibel"}));
    EXPECT_EQ(VersionCheckLines(23, 24),
              (QStringList{QString::fromUtf8("Gerät V2.3"),
                           QString::fromUtf8("Falsche Manager-Software Version, benötige V2.4.x !!!")}));
    EXPECT_EQ(VersionCheckLines(7, 26).last(),
              QString::fromUtf8("Falsche Manager-Software Version, benötige V2.6.x !!!"));
}

TEST(IdentityTexts, PatternsAreTranslatedBeforeTheyAreFilled)
{
    // The tests rely on this catalogue being used for lookups while it is in scope.
    FakeTranslator catalogue({
        {QString::fromUtf8("Gerät V%d.%d"), "Device V%d.%d"},
        {"Manager-Software V%d.%d.x ist kompatibel", "Manager software V%d.%d.x fits"},
        // A faulty translation with a placeholder too many must not read past the numbers.
        {QString::fromUtf8("Falsche Manager-Software Version, benötige V%d.%d.x !!!"), "Wrong, need %d.%d %s"},
    });
    EXPECT_EQ(VersionCheckLines(23, 25), (QStringList{"Device V2.3", "Manager software V2.50.x fits"}));
    // The surplus %s stays as literal text rather than being filled.
    EXPECT_EQ(VersionCheckLines(23, 24).last(), "Wrong, need 2.4 %s");
}
