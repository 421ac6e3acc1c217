/*
 * Decodes the sensor's answer block into a MeasurementBlock and converts raw readings into
 * displayed values. The first kDeviceImageSize bytes are kept as the parameter image. The readings
 * follow at fixed offsets up to byte 73, as big-endian 16-bit words and single bytes, so the
 * buffer must hold at least 74 bytes. The remaining functions are pure conversions of single
 * fields.
 */
#include "device/MeasurementBlock.h"

#include <algorithm>
#include <cmath>

namespace kuvot {

namespace {

std::uint16_t Word(const std::uint8_t* b, int index)
{
    // High byte first: bytes 0x01, 0x02 give 0x0102 = 258.
    return static_cast<std::uint16_t>(b[index] << 8 | b[index + 1]);
}

} // namespace

MeasurementBlock DecodeMeasurementBlock(const std::uint8_t* a)
{
    MeasurementBlock m;
    std::copy(a, a + kDeviceImageSize, m.parameters.bytes.begin());
    m.P0 = Word(a, 24);
    m.P1 = Word(a, 26);
    m.P2 = Word(a, 28);
    m.ADCTemp = Word(a, 30);
    m.Max0From = Word(a, 32);
    m.Max0To = Word(a, 34);
    m.Max0 = Word(a, 36);
    m.Max1From = Word(a, 38);
    m.Max1To = Word(a, 40);
    m.Max1 = Word(a, 42);
    m.Max2From = Word(a, 44);
    m.Max2To = Word(a, 46);
    m.Max2 = Word(a, 48);
    m.Summe = Word(a, 50);
    m.Status = a[52];
    m.DynTime = a[53];
    m.RefMin = Word(a, 54);
    m.RefMax = Word(a, 56);
    m.LevelMin = Word(a, 58);
    m.LevelMax = Word(a, 60);
    m.Ref1Mess = Word(a, 62);
    m.DAC = Word(a, 64);
    m.DACLin = Word(a, 66);
    m.SummeTK = Word(a, 68);
    m.firmwareVersion = a[70];
    m.hardwareId = Word(a, 71);
    m.requiredManagerVersion = a[73];
    return m;
}

std::uint8_t Pct(std::uint16_t p)
{
    // Rounds to the nearest percent of 1023: 512 gives (51200 + 50) / 1023 = 50, and 1023 gives
    // 100.
    return static_cast<std::uint8_t>((p * 100 + 50) / 1023);
}

int TemperatureC(std::uint16_t adcTemp)
{
    // Fit of the sensor's temperature curve; the grouping of the terms is kept
    // so that values near a whole degree truncate as they always have.
    constexpr double a = -2.54487539600225e-7;
    constexpr double b = 0.0004349449;
    constexpr double c = 0.3465186654;
    constexpr double d = 136.8355731781;
    const double x = adcTemp;
    // trunc cuts toward zero: adcTemp 500 gives about 40.5 and so 40, and adcTemp 0 gives 136.
    return static_cast<int>(std::trunc(((a * x * x * x + b * x * x) - c * x) + d));
}

int MeasuringCycles(std::uint8_t status)
{
    // The top three bits of status give 0 to 7, capped at kMaxZyklen. Status 0x60 gives 3 and so 8
    // cycles, unless the cap is lower.
    const int n = std::min(status >> 5, int{kMaxZyklen});
    return 1 << n;
}

float OutputVoltage(std::uint16_t dacLin)
{
    // Scales 0..1023 to 0..10: 512 gives about 5.005.
    return static_cast<float>(dacLin * 10 * (1.0 / 1023));
}

std::uint16_t ChartBarValue(const MeasurementBlock& block, bool bkrTicked)
{
    return bkrTicked ? block.DACLin : block.SummeTK;
}

} // namespace kuvot
