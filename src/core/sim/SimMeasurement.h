#pragma once

#include "core/sim/SimLine.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <random>

namespace kuvot::sim {

using Cells = std::array<std::uint8_t, 256>;
using MeasurementBlockBytes = std::array<std::uint8_t, 75>;

// What the sensor sees: material that passes its field once per cycle, with
// seeded noise on every reading, and a housing temperature that drifts slowly.
// Channel k reads base(k) + coverage × span(k) × Poti(k) / 128.
class SimMeasurement {
public:
    explicit SimMeasurement(std::uint32_t seed) : noise_(seed) {}

    // Coverage 0 (nothing in front) to 1 (fully covered), as a function of time;
    // fixed when frozen, so a test can pin the readings.
    double coverage(Time t) const;
    void freezeCoverage(std::optional<double> coverage) { frozen_ = coverage; }
    // Raw span of a channel before its gain; 0 makes a flat signal.
    void setSpan(int channel, int span) { span_[channel] = span; }
    // What a channel reads with nothing in front (stray light, a dirty window).
    void setBase(int channel, int base) { base_[channel] = base; }
    void setTemperatureAdc(std::optional<int> adc) { fixedTemp_ = adc; }

    // The 50 measurement bytes and identity of a read-all block, checksum
    // included. `overrides` replaces 16-bit words by block offset.
    MeasurementBlockBytes block(const Cells& cells, Time t, std::uint8_t firmware, std::uint8_t required);
    std::map<int, std::uint16_t> overrides;

    // Values the sensor measures when it calibrates.
    int lowerReference(const Cells& cells);
    int upperReference(const Cells& cells);
    int temperatureAdc(Time t);
    // Gain settings that bring each channel's peak to its target.
    std::array<std::uint8_t, 3> gainSettings() const;
    int lastUpperMeasurement() const { return ref1Mess_; }
    void setLastUpperMeasurement(int v) { ref1Mess_ = v; }

private:
    int jitter(int amplitude);
    int channel(const Cells& cells, int k, double coverage);

    std::mt19937 noise_;
    std::optional<double> frozen_;
    std::optional<int> fixedTemp_;
    std::array<int, 3> base_{170, 185, 176};
    std::array<int, 3> span_{800, 820, 780};
    // Acquisition-delay code at which the two peak readings of a channel agree.
    std::array<int, 3> bestDelay_{1, 2, 0};
    bool outputOn_ = false;
    int ref1Mess_ = 0;
};

} // namespace kuvot::sim
