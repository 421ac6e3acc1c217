/*
 * Checks the sensor parameter image: how its big-endian fields read, how FromImage spreads it over
 * the editor values, and how ToImage packs editor values back. Packed bytes get tests of their
 * own: the config byte with six switches, the delay byte with three two-bit fields, the clamped
 * cycle exponent, and oversized editor values cut to the width of their field. A read followed by
 * a write must give back the sample image, with the two words that no editor owns left as ToImage
 * found them.
 */
#include "core/device/DeviceImage.h"

#include <gtest/gtest.h>

using namespace kuvot;

namespace {

// A plausible sensor image with every field distinct from its neighbours.
DeviceImage SampleImage()
{
    DeviceImage image;
    // Layout used below: bytes 0-1 are Ref0, 2-3 Ref1, 4-7 two words without an editor, 8 the
    // cycle exponent, 9 config, 10 minimum time, 11 delays, 12-14 offsets, 15-17 slopes, 18-20
    // potis, 21-22 the ADC temperature reference and 23 the temperature factor.
    image.bytes = {0x01, 0x2C, 0x0B, 0xB8, 0xDE, 0xAD, 0xBE, 0xEF, 3, 0x5A, 30, 0x1B,
                   20, 10, 5, 47, 41, 129, 100, 150, 200, 0x02, 0x1F, 192};
    return image;
}

} // namespace

TEST(DeviceImage, FieldsReadHighByteFirst)
{
    const DeviceImage image = SampleImage();
    // The bytes 0x01, 0x2C read as 0x012C = 300, so the first byte of a field is the high one.
    EXPECT_EQ(image.Ref0(), 300);
    EXPECT_EQ(image.Ref1(), 3000);
    EXPECT_EQ(image.Word4(), 0xDEAD);
    EXPECT_EQ(image.Word6(), 0xBEEF);
    EXPECT_EQ(image.ADC_TempRef(), 0x021F);
    EXPECT_EQ(image.ucTempKompFaktor(), 192);
    EXPECT_EQ(image.Poti(2), 200);
}

TEST(DeviceImage, EditorsShowEveryField)
{
    DeviceImage image = SampleImage();
    // Config bit 0 is auto reference, bit 1 temperature compensation, bit 2 output logic, bits 3-4
    // the dynamic cycle choice, bit 5 BKR and bits 6-7 the output type. For 0x5A this gives 3 in
    // bits 3-4 and 1 in bits 6-7.
    EditorValues expected;
    expected.udRef0 = 300;
    expected.udRef1 = 3000;
    expected.tbZyklen = 3;
    expected.cbAutoRef = false; // 0x5A = 01 011 0 1 0
    expected.cbTempKomp = true;
    expected.cbOutputLogik = false;
    expected.cbBKR = false;
    expected.cbZyklenDynamic = 3;
    expected.cbOutTyp = 1;
    expected.udMinTime = 30;
    // Delay 0 sits in bits 0-1, delay 1 in bits 2-3 and delay 2 in bits 4-5.
    expected.udWaitACQ0 = 3; // 0x1B = 00 01 10 11
    expected.udWaitACQ1 = 2;
    expected.udWaitACQ2 = 1;
    expected.udOffsetMin = 20;
    expected.udOffsetMax = 10;
    expected.udOffsetDyn = 5;
    expected.udSteigungMin = 47;
    expected.udSteigungMax = 41;
    expected.udSteigungDyn = 129;
    expected.udPoti0 = 100;
    expected.udPoti1 = 150;
    expected.udPoti2 = 200;
    expected.udADC_TempRef = 0x021F;
    expected.udTempKomp = 192;
    EXPECT_EQ(FromImage(image), expected);
}

TEST(DeviceImage, UnchangedEditorsWriteTheImageBack)
{
    DeviceImage image = SampleImage();
    const EditorValues shown = FromImage(image);
    // Word4 and Word6 have no editor; they must survive a read followed by a send.
    DeviceImage sent;
    // ToImage does not write bytes 4-7, so the expected words are placed in advance. Comparing
    // with the whole sample then checks every byte that an editor owns.
    sent.setWord(Field::Word4, 0xDEAD);
    sent.setWord(Field::Word6, 0xBEEF);
    ToImage(shown, sent);
    EXPECT_EQ(sent, SampleImage());
}

TEST(DeviceImage, ConfigBits)
{
    DeviceImage image;
    image[Field::Config] = 0xA5; // 10 1 00 1 0 1
    const EditorValues e = FromImage(image);
    EXPECT_TRUE(e.cbAutoRef);
    EXPECT_FALSE(e.cbTempKomp);
    EXPECT_TRUE(e.cbOutputLogik);
    EXPECT_TRUE(e.cbBKR);
    // 0xA5 has bits 3-4 clear, so the dynamic cycle choice is 0, while bits 6-7 give output type
    // 2.
    EXPECT_EQ(e.cbZyklenDynamic, 0);
    EXPECT_EQ(e.cbOutTyp, 2);
    DeviceImage back;
    ToImage(e, back);
    EXPECT_EQ(back[Field::Config], 0xA5);

    // Each switch on its own lands on its own bit.
    struct Case {
        void (*set)(EditorValues&);
        std::uint8_t config;
    } cases[] = {
        {[](EditorValues& v) { v.cbAutoRef = true; }, 0x01},
        {[](EditorValues& v) { v.cbTempKomp = true; }, 0x02},
        {[](EditorValues& v) { v.cbOutputLogik = true; }, 0x04},
        {[](EditorValues& v) { v.cbZyklenDynamic = 3; }, 0x18},
        {[](EditorValues& v) { v.cbBKR = true; }, 0x20},
        {[](EditorValues& v) { v.cbOutTyp = 3; }, 0xC0},
        // A combo box without a selection stays inside its own two bits.
        {[](EditorValues& v) { v.cbZyklenDynamic = -1; }, 0x18},
    };
    for (const auto& c : cases) {
        // Each case starts from default editor values, so only its one switch may set bits and the
        // rest of the config byte must stay 0.
        EditorValues v;
        c.set(v);
        DeviceImage out;
        ToImage(v, out);
        EXPECT_EQ(out[Field::Config], c.config);
    }
}

TEST(DeviceImage, CycleExponentIsClampedInTheImage)
{
    struct Case {
        // Stored exponents above 6 read as 6, both through FromImage and through the image's own
        // accessor. Values 0 to 6 pass unchanged.
        std::uint8_t stored, shown;
    } cases[] = {{0, 0}, {6, 6}, {7, 6}, {9, 6}, {255, 6}};
    for (const auto& c : cases) {
        DeviceImage image;
        image[Field::ucZyklen] = c.stored;
        EXPECT_EQ(FromImage(image).tbZyklen, c.shown) << int(c.stored);
        EXPECT_EQ(image.ucZyklen(), c.shown) << int(c.stored);
    }
}

TEST(DeviceImage, DelayBitsSixAndSevenAreWrittenAsZero)
{
    DeviceImage image;
    image[Field::ucWaitACQtime] = 0xFF;
    const EditorValues e = FromImage(image);
    EXPECT_EQ(e.udWaitACQ0, 3);
    EXPECT_EQ(e.udWaitACQ1, 3);
    EXPECT_EQ(e.udWaitACQ2, 3);
    // Writing back drops the two top bits of 0xFF, which gives 0x3F.
    ToImage(e, image);
    EXPECT_EQ(image[Field::ucWaitACQtime], 0x3F);
}

TEST(DeviceImage, PositionsAreTruncatedToTheFieldWidth)
{
    // Each value is cut to its field's low bits. 0x12345 keeps 0x2345 (bytes 0x23, 0x45), 263
    // keeps 7, 1023 fills the two-byte reference as 0x03FF, and 511 keeps 0xFF.
    EditorValues e;
    e.udRef0 = 3000;
    e.udRef1 = 0x12345;
    e.udOffsetMin = 256 + 7;
    e.udWaitACQ1 = 5; // 0b101: only 0b01 fits
    e.udADC_TempRef = 1023;
    e.udTempKomp = 511;
    DeviceImage image;
    ToImage(e, image);
    EXPECT_EQ(image[0], 0x0B);
    EXPECT_EQ(image[1], 0xB8);
    EXPECT_EQ(image[2], 0x23);
    EXPECT_EQ(image[3], 0x45);
    EXPECT_EQ(image[Field::ucOffsetMin], 7);
    EXPECT_EQ(image[Field::ucWaitACQtime], 0x04);
    EXPECT_EQ(image[21], 0x03);
    EXPECT_EQ(image[22], 0xFF);
    EXPECT_EQ(image[Field::ucTempKompFaktor], 0xFF);
}
