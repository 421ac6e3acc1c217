/*
 * Converts between the 24 parameter cells and the main window's editor positions. FromImage splits
 * Config and ucWaitACQtime into switches and 2-bit fields, and ToImage packs them back, truncating
 * each position to its field's width. ThroughEditors runs an image through both, with each value
 * held in its editor's range, so that the image matches what the window itself would send.
 */
#include "core/device/DeviceImage.h"

#include <algorithm>

namespace kuvot {

namespace {

// Keeps only the low byte, so 300 is stored as 44 (300 & 0xFF).
std::uint8_t Low(int position) { return static_cast<std::uint8_t>(position & 0xFF); }
// Keeps the two low bits, so -1 gives 3.
std::uint8_t TwoBits(int position) { return static_cast<std::uint8_t>(position & 3); }

} // namespace

EditorValues FromImage(DeviceImage& image)
{
    // The clamp writes into the caller's image, so a stored ucZyklen of 9 becomes 6 there as well
    // as in tbZyklen.
    if (image[Field::ucZyklen] > kMaxZyklen)
        image[Field::ucZyklen] = kMaxZyklen;

    const std::uint8_t config = image.Config();
    const std::uint8_t wait = image.ucWaitACQtime();
    EditorValues e;
    e.udRef0 = image.Ref0();
    e.udRef1 = image.Ref1();
    e.tbZyklen = image.ucZyklen();
    e.cbAutoRef = config & ConfigBit::AutoRef;
    e.cbTempKomp = config & ConfigBit::TempKomp;
    e.cbOutputLogik = config & ConfigBit::OutputLogik;
    e.cbBKR = config & ConfigBit::BKR;
    // CycleMode reads bits 3-4 and OutputType bits 6-7, the positions ToImage shifts them back
    // into.
    e.cbZyklenDynamic = CycleMode(config);
    e.cbOutTyp = OutputType(config);
    e.udMinTime = image.ucQTmin();
    // Channel n sits in bits 2n to 2n+1, so 0x1B yields 3, 2 and 1 for channels 0, 1 and 2.
    e.udWaitACQ0 = WaitAcqField(wait, 0);
    e.udWaitACQ1 = WaitAcqField(wait, 1);
    e.udWaitACQ2 = WaitAcqField(wait, 2);
    e.udOffsetMin = image.ucOffsetMin();
    e.udOffsetMax = image.ucOffsetMax();
    e.udOffsetDyn = image.ucOffsetDyn();
    e.udSteigungMin = image.ucSteigungMin();
    e.udSteigungMax = image.ucSteigungMax();
    e.udSteigungDyn = image.ucSteigungDyn();
    e.udPoti0 = image.Poti(0);
    e.udPoti1 = image.Poti(1);
    e.udPoti2 = image.Poti(2);
    e.udADC_TempRef = image.ADC_TempRef();
    e.udTempKomp = image.ucTempKompFaktor();
    return e;
}

void ToImage(const EditorValues& e, DeviceImage& image)
{
    image.setWord(Field::Ref0, static_cast<std::uint16_t>(e.udRef0));
    image.setWord(Field::Ref1, static_cast<std::uint16_t>(e.udRef1));
    image[Field::ucZyklen] = Low(e.tbZyklen);

    // Config starts from zero, so every bit comes from an editor and nothing of the old byte
    // survives.
    std::uint8_t config = 0;
    if (e.cbAutoRef)
        config |= ConfigBit::AutoRef;
    if (e.cbTempKomp)
        config |= ConfigBit::TempKomp;
    if (e.cbOutputLogik)
        config |= ConfigBit::OutputLogik;
    if (e.cbBKR)
        config |= ConfigBit::BKR;
    // A combo box without a selection reports -1; masking keeps it from
    // spilling into the neighbouring bits.
    config |= static_cast<std::uint8_t>(TwoBits(e.cbZyklenDynamic) << 3);
    config |= static_cast<std::uint8_t>(TwoBits(e.cbOutTyp) << 6);
    image[Field::Config] = config;

    image[Field::ucQTmin] = Low(e.udMinTime);
    // Shifts bind tighter than OR, so 3, 2 and 1 pack as 3 | 2<<2 | 1<<4 = 0x1B.
    image[Field::ucWaitACQtime] = static_cast<std::uint8_t>(
        TwoBits(e.udWaitACQ0) | TwoBits(e.udWaitACQ1) << 2 | TwoBits(e.udWaitACQ2) << 4);
    image[Field::ucOffsetMin] = Low(e.udOffsetMin);
    image[Field::ucOffsetMax] = Low(e.udOffsetMax);
    image[Field::ucOffsetDyn] = Low(e.udOffsetDyn);
    image[Field::ucSteigungMin] = Low(e.udSteigungMin);
    image[Field::ucSteigungMax] = Low(e.udSteigungMax);
    image[Field::ucSteigungDyn] = Low(e.udSteigungDyn);
    image[Field::Poti0] = Low(e.udPoti0);
    image[Field::Poti1] = Low(e.udPoti1);
    image[Field::Poti2] = Low(e.udPoti2);
    image.setWord(Field::ADC_TempRef, static_cast<std::uint16_t>(e.udADC_TempRef));
    image[Field::ucTempKompFaktor] = Low(e.udTempKomp);
}

void ThroughEditors(DeviceImage& image)
{
    EditorValues e = FromImage(image);
    // A stored 4000 comes back as 3069, the reference editors' upper limit.
    e.udRef0 = std::min(e.udRef0, kMaxReference);
    e.udRef1 = std::min(e.udRef1, kMaxReference);
    e.udMinTime = std::min(e.udMinTime, kMaxMinTime);
    // A stored slope of 0 is sent back as 1.
    e.udSteigungMin = std::max(e.udSteigungMin, kMinSlope);
    e.udSteigungMax = std::max(e.udSteigungMax, kMinSlope);
    e.udSteigungDyn = std::max(e.udSteigungDyn, kMinSlope);
    e.udADC_TempRef = std::min(e.udADC_TempRef, kMaxTempRef);
    ToImage(e, image);
}

} // namespace kuvot
