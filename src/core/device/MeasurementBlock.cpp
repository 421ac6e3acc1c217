/*
 * Decodes the 75-byte read-all answer at fixed offsets, reading each 16-bit value high byte first.
 * It also derives the displayed quantities: channel percentage, temperature, number of cycles,
 * output voltage and the bar value of the chart.
 */
#include "core/device/MeasurementBlock.h"

#include "core/link/CommandFrame.h"

#include <algorithm>
#include <cmath>

namespace kuvot {

MeasurementBlock DecodeMeasurementBlock(const std::uint8_t* a)
{
    MeasurementBlock m;
    // Bytes 0-23 are the parameter cells, copied unchanged into the image.
    std::copy(a, a + kDeviceImageSize, m.parameters.bytes.begin());
    m.P0 = HighFirst(a + 24);
    m.P1 = HighFirst(a + 26);
    m.P2 = HighFirst(a + 28);
    m.ADCTemp = HighFirst(a + 30);
    m.Max0From = HighFirst(a + 32);
    m.Max0To = HighFirst(a + 34);
    m.Max0 = HighFirst(a + 36);
    m.Max1From = HighFirst(a + 38);
    m.Max1To = HighFirst(a + 40);
    m.Max1 = HighFirst(a + 42);
    m.Max2From = HighFirst(a + 44);
    m.Max2To = HighFirst(a + 46);
    m.Max2 = HighFirst(a + 48);
    m.Summe = HighFirst(a + 50);
    m.Status = a[52];
    m.DynTime = a[53];
    m.RefMin = HighFirst(a + 54);
    m.RefMax = HighFirst(a + 56);
    m.LevelMin = HighFirst(a + 58);
    m.LevelMax = HighFirst(a + 60);
    m.Ref1Mess = HighFirst(a + 62);
    m.DAC = HighFirst(a + 64);
    m.DACLin = HighFirst(a + 66);
    m.SummeTK = HighFirst(a + 68);
    m.firmwareVersion = a[70];
    // hardwareId spans bytes 71-72, between the two single version bytes 70 and 73.
    m.hardwareId = HighFirst(a + 71);
    m.requiredManagerVersion = a[73];
    return m;
}

std::uint8_t Pct(std::uint16_t p)
{
    // Rounds to the nearest percent of 1023, so 1023 gives 100 and 1100 gives 107.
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
    return static_cast<int>(std::trunc(((a * x * x * x + b * x * x) - c * x) + d));
}

int MeasuringCycles(std::uint8_t status)
{
    // The exponent is capped at kMaxZyklen, so status 0xE0 (exponent 7) gives 2^6 = 64 cycles.
    const int n = std::min(status >> 5, int{kMaxZyklen});
    return 1 << n;
}

float OutputVoltage(std::uint16_t dacLin)
{
    // 1023 gives 10.0 V and 512 gives about 5.0 V.
    return static_cast<float>(dacLin * 10 * (1.0 / 1023));
}

std::uint16_t ChartBarValue(const MeasurementBlock& block, bool bkrTicked)
{
    return bkrTicked ? block.DACLin : block.SummeTK;
}

} // namespace kuvot
