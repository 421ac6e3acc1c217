#pragma once

#include "core/link/CommandFrame.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace kuvot {

// Index of each field in the sensor's parameter cells 0-23. 16-bit fields
// occupy two cells, high byte first.
namespace Field {
constexpr std::size_t Ref0 = 0;
constexpr std::size_t Ref1 = 2;
constexpr std::size_t Word4 = 4;
constexpr std::size_t Word6 = 6;
constexpr std::size_t ucZyklen = 8;
constexpr std::size_t Config = 9;
constexpr std::size_t ucQTmin = 10;
constexpr std::size_t ucWaitACQtime = 11;
constexpr std::size_t ucOffsetMin = 12;
constexpr std::size_t ucOffsetMax = 13;
constexpr std::size_t ucOffsetDyn = 14;
constexpr std::size_t ucSteigungMin = 15;
constexpr std::size_t ucSteigungMax = 16;
constexpr std::size_t ucSteigungDyn = 17;
constexpr std::size_t Poti0 = 18;
constexpr std::size_t Poti1 = 19;
constexpr std::size_t Poti2 = 20;
constexpr std::size_t ADC_TempRef = 21;
constexpr std::size_t ucTempKompFaktor = 23;
} // namespace Field

constexpr std::size_t kDeviceImageSize = 24;

// The highest measuring-cycle exponent the sensor supports (2^6 cycles).
constexpr std::uint8_t kMaxZyklen = 6;

// The editors' ranges where they are narrower than the fields behind them.
constexpr int kMaxReference = 3069;
constexpr int kMaxMinTime = 200;
constexpr int kMinSlope = 1;
constexpr int kMaxTempRef = 1023;
// Three 2-bit delay codes; bits 6-7 of ucWaitACQtime are never set.
constexpr int kMaxWaitAcqTime = 63;

// Switches in Config.
namespace ConfigBit {
constexpr std::uint8_t AutoRef = 0x01;     // determine the reference at power-on
constexpr std::uint8_t TempKomp = 0x02;    // temperature compensation
constexpr std::uint8_t OutputLogik = 0x04; // inverted 0-10 V output
constexpr std::uint8_t BKR = 0x20;         // strip-edge control
} // namespace ConfigBit

constexpr int CycleMode(std::uint8_t config) { return (config >> 3) & 3; }
constexpr int OutputType(std::uint8_t config) { return config >> 6; }

// Acquisition delay of one channel (0-2) from ucWaitACQtime.
constexpr int WaitAcqField(std::uint8_t waitAcqTime, int channel) { return (waitAcqTime >> (2 * channel)) & 3; }

// The program's copy of the sensor's parameter cells 0-23.
struct DeviceImage {
    std::array<std::uint8_t, kDeviceImageSize> bytes{};

    std::uint8_t& operator[](std::size_t i) { return bytes[i]; }
    std::uint8_t operator[](std::size_t i) const { return bytes[i]; }
    std::uint8_t* data() { return bytes.data(); }
    const std::uint8_t* data() const { return bytes.data(); }
    static constexpr std::size_t size() { return kDeviceImageSize; }

    std::uint16_t word(std::size_t index) const
    {
        return HighFirst(&bytes[index]);
    }
    void setWord(std::size_t index, std::uint16_t value)
    {
        bytes[index] = static_cast<std::uint8_t>(value >> 8);
        bytes[index + 1] = static_cast<std::uint8_t>(value);
    }

    std::uint16_t Ref0() const { return word(Field::Ref0); }
    std::uint16_t Ref1() const { return word(Field::Ref1); }
    std::uint16_t Word4() const { return word(Field::Word4); }
    std::uint16_t Word6() const { return word(Field::Word6); }
    std::uint8_t ucZyklen() const { return bytes[Field::ucZyklen]; }
    std::uint8_t Config() const { return bytes[Field::Config]; }
    std::uint8_t ucQTmin() const { return bytes[Field::ucQTmin]; }
    std::uint8_t ucWaitACQtime() const { return bytes[Field::ucWaitACQtime]; }
    std::uint8_t ucOffsetMin() const { return bytes[Field::ucOffsetMin]; }
    std::uint8_t ucOffsetMax() const { return bytes[Field::ucOffsetMax]; }
    std::uint8_t ucOffsetDyn() const { return bytes[Field::ucOffsetDyn]; }
    std::uint8_t ucSteigungMin() const { return bytes[Field::ucSteigungMin]; }
    std::uint8_t ucSteigungMax() const { return bytes[Field::ucSteigungMax]; }
    std::uint8_t ucSteigungDyn() const { return bytes[Field::ucSteigungDyn]; }
    std::uint8_t Poti(int channel) const { return bytes[Field::Poti0 + static_cast<std::size_t>(channel)]; }
    std::uint16_t ADC_TempRef() const { return word(Field::ADC_TempRef); }
    std::uint8_t ucTempKompFaktor() const { return bytes[Field::ucTempKompFaktor]; }

    bool operator==(const DeviceImage&) const = default;
};

// The positions of the main window's parameter editors, named after the
// editors; combo boxes as item index, check boxes as ticked.
struct EditorValues {
    int udRef0 = 0;
    int udRef1 = 0;
    int tbZyklen = 0;
    bool cbAutoRef = false;
    bool cbTempKomp = false;
    bool cbOutputLogik = false;
    bool cbBKR = false;
    int cbZyklenDynamic = 0;
    int cbOutTyp = 0;
    int udMinTime = 0;
    int udWaitACQ0 = 0;
    int udWaitACQ1 = 0;
    int udWaitACQ2 = 0;
    int udOffsetMin = 0;
    int udOffsetMax = 0;
    int udOffsetDyn = 0;
    int udSteigungMin = 0;
    int udSteigungMax = 0;
    int udSteigungDyn = 0;
    int udPoti0 = 0;
    int udPoti1 = 0;
    int udPoti2 = 0;
    int udADC_TempRef = 0;
    int udTempKomp = 0;

    bool operator==(const EditorValues&) const = default;
};

// What SetFormA puts into the editors. Clamps ucZyklen to kMaxZyklen in the
// image itself, so that the image and tbZyklen agree.
EditorValues FromImage(DeviceImage& image);

// What set_var takes back: every position truncated to its field's width,
// bits 6-7 of ucWaitACQtime cleared, Word4 and Word6 untouched.
void ToImage(const EditorValues& editors, DeviceImage& image);

// The image as the window sends it once its editors have shown it: through
// FromImage and ToImage, with each value held within its editor's range.
// Whatever sends an image the window did not show goes through this, so that
// it never writes what the window could not.
void ThroughEditors(DeviceImage& image);

} // namespace kuvot
