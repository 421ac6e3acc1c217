/*
 * Synthesises the sensor's 75-byte measurement block from its memory cells and a simulated
 * material cycle. coverage gives how much material is in front of the sensor, channel turns it
 * into three noisy readings, and block adds temperature drift, switching state, references, analog
 * output and a checksum. The switching state persists between blocks, so successive calls must run
 * in time order.
 */
#include "core/sim/SimMeasurement.h"

#include "core/link/CommandFrame.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kuvot::sim {

namespace {
// One piece of material passes the sensor every six seconds, so polling and
// the charts show the output switching.
constexpr double kCycleSeconds = 6.0;
// The housing warms up and then cools down again over ten minutes, by about
// 6 °C each way: enough for the data logger to see both directions.
constexpr double kDriftSeconds = 600.0;
constexpr int kTempMid = 512; // about 39 °C
constexpr int kTempSwing = 60;
// The raw sum rises by half a count for each count the temperature reading
// falls: what the factory factor 64 (0.5) compensates in SummeTK.
constexpr int kSumDriftPer128 = 64;
constexpr int kPeakTarget = 800;
constexpr int kLevelHysteresis = 50;
constexpr int kDefaultTempFactor = 64;
constexpr int kDelayStep = 14;

double Seconds(Time t)
{
    return std::chrono::duration<double>(t).count();
}

void Put(MeasurementBlockBytes& block, int offset, int value)
{
    const auto v = static_cast<std::uint16_t>(std::clamp(value, 0, 0xFFFF));
    block[offset] = static_cast<std::uint8_t>(v >> 8);
    block[offset + 1] = static_cast<std::uint8_t>(v);
}
} // namespace

double SimMeasurement::coverage(Time t) const
{
    if (frozen_)
        return *frozen_;
    // Coverage is 0 at 0 s, 1 at 3 s and back at 0 at 6 s.
    return 0.5 - 0.5 * std::cos(2 * std::numbers::pi * Seconds(t) / kCycleSeconds);
}

int SimMeasurement::jitter(int amplitude)
{
    return std::uniform_int_distribution<int>(-amplitude, amplitude)(noise_);
}

int SimMeasurement::channel(const Cells& cells, int k, double cover)
{
    // Cells 18 to 20 hold the channel gains in 128ths, so 128 means 1.0.
    const double gain = cells[18 + k] / 128.0;
    const int value = base_[k] + static_cast<int>(std::lround(cover * span_[k] * gain)) + jitter(3);
    return std::clamp(value, 0, 1023);
}

int SimMeasurement::temperatureAdc(Time t)
{
    if (fixedTemp_)
        return *fixedTemp_;
    // The reading falls as the housing warms.
    const double drift = kTempSwing * std::sin(2 * std::numbers::pi * Seconds(t) / kDriftSeconds);
    // At 150 s the drift is +60, so the reading is 452 plus noise.
    return kTempMid - static_cast<int>(std::lround(drift)) + jitter(1);
}

MeasurementBlockBytes SimMeasurement::block(const Cells& cells, Time t, std::uint8_t firmware,
                                            std::uint8_t required)
{
    MeasurementBlockBytes block{};
    // The first 24 bytes echo the cells.
    std::copy_n(cells.begin(), 24, block.begin());

    const double cover = coverage(t);
    int sum = 0;
    for (int k = 0; k < 3; ++k) {
        const int value = channel(cells, k, cover);
        sum += value;
        Put(block, 24 + 2 * k, value);

        const int peak = channel(cells, k, 1.0);
        // Each channel reads its own two bits of cell 11.
        const int delayCode = (cells[11] >> (2 * k)) & 3;
        const int first = peak - 40 + jitter(2);
        // Each step away from the channel's best delay code moves the second reading 14 counts
        // away from the first.
        const int second = first + kDelayStep * (delayCode - bestDelay_[k]) + jitter(3);
        Put(block, 32 + 6 * k, first);
        Put(block, 34 + 6 * k, second);
        Put(block, 36 + 6 * k, peak);
    }
    const int temp = temperatureAdc(t);
    Put(block, 30, temp);
    // At temperature 452 the sum rises by (512 - 452) * 64 / 128 = 30.
    sum += (kTempMid - temp) * kSumDriftPer128 / 128;
    Put(block, 50, sum);

    const int ref0 = HighFirst(&cells[0]);
    const int ref1 = HighFirst(&cells[2]);
    const int mid = (ref0 + ref1) / 2;
    const int levelOn = mid + kLevelHysteresis;
    const int levelOff = mid - kLevelHysteresis;
    const bool outputEnabled = (cells[9] >> 6) != 0;
    // Between the two levels the output keeps its last state: with references 1000 and 2000, it
    // turns on at 1550 and off at 1450.
    if (sum >= levelOn)
        outputOn_ = true;
    else if (sum <= levelOff)
        outputOn_ = false;
    // Bit 0 is the output, on only when the top two bits of cell 9 enable it; bits 5 to 7 copy the
    // low three bits of cell 8.
    block[52] = static_cast<std::uint8_t>(((outputEnabled && outputOn_) ? 1 : 0) | (cells[8] & 7) << 5);
    block[53] = 0; // static operation
    Put(block, 54, ref0);
    Put(block, 56, ref1);
    Put(block, 58, levelOn);
    Put(block, 60, levelOff);
    Put(block, 62, ref1Mess_);

    // The sum's place between the references, scaled to 0 to 1023: with the references above, a
    // sum of 1500 gives 511. Bit 2 of cell 9 inverts it.
    int dacLin = ref1 > ref0 ? std::clamp((sum - ref0) * 1023 / (ref1 - ref0), 0, 1023) : 0;
    if (cells[9] & 0x04)
        dacLin = 1023 - dacLin;
    Put(block, 64, dacLin * 4);
    Put(block, 66, dacLin);

    int sumTk = sum;
    if (cells[9] & 0x02) {
        const int factor = cells[23] != 0 ? cells[23] : kDefaultTempFactor;
        // With the factor 64 and reference 512, temperature 452 subtracts 30, which cancels the
        // drift added to the sum above.
        sumTk = sum + (temp - HighFirst(&cells[21])) * factor / 128;
    }
    Put(block, 68, sumTk);

    block[70] = firmware;
    block[71] = cells[200];
    block[72] = cells[201];
    block[73] = required;

    // Overrides are 16-bit writes confined to bytes 0 to 73 and applied before the checksum, so
    // the checksum always matches the block.
    for (const auto& [offset, value] : overrides)
        if (offset >= 0 && offset + 1 < 74)
            Put(block, offset, value);

    std::uint8_t check = 0;
    for (int i = 0; i < 74; ++i)
        check = static_cast<std::uint8_t>(check + block[i]);
    block[74] = check;
    return block;
}

int SimMeasurement::lowerReference(const Cells& cells)
{
    int sum = 0;
    // Each call draws fresh noise, so two calls rarely give the same sum.
    for (int k = 0; k < 3; ++k)
        sum += channel(cells, k, 0.0);
    return sum;
}

int SimMeasurement::upperReference(const Cells& cells)
{
    int sum = 0;
    for (int k = 0; k < 3; ++k)
        sum += channel(cells, k, 1.0);
    return sum;
}

std::array<std::uint8_t, 3> SimMeasurement::gainSettings() const
{
    std::array<std::uint8_t, 3> out{};
    for (int k = 0; k < 3; ++k) {
        // The gain that lifts a fully covered channel to 800: base 200 and span 600 give 128 * 600
        // / 600 = 128. Without a positive span it reports 255.
        const long gain = span_[k] > 0 ? std::lround(128.0 * (kPeakTarget - base_[k]) / span_[k]) : 255;
        out[k] = static_cast<std::uint8_t>(std::clamp(gain, 0L, 255L));
    }
    return out;
}

} // namespace kuvot::sim
