#pragma once

#include "core/device/MeasurementBlock.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace kuvot {

struct InfoLabel {
    QString name; // object name of the label
    QString text;
    bool operator==(const InfoLabel&) const = default;
};

// The dynamic view applies only while the sensor works dynamically and the
// strip-edge control is off.
constexpr bool IsStaticView(std::uint8_t dynTime, bool bkrTicked) { return dynTime == 0 || bkrTicked; }

// The texts of the info panel's labels, in the order they are written.
std::vector<InfoLabel> InfoLabelTexts(const MeasurementBlock& block, bool staticView);

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    bool operator==(const Rgb&) const = default;
};

namespace ChartColour {
constexpr Rgb OutputOn{255, 0, 255}; // fuchsia
constexpr Rgb Bar{0, 128, 128};      // teal
// Series2 to Series5 of the reference chart.
constexpr std::array<Rgb, 4> Levels{Rgb{255, 0, 0}, Rgb{0, 255, 0}, Rgb{0, 0, 0}, Rgb{64, 0, 64}};
} // namespace ChartColour

// A level of this value adds no point to its series.
constexpr std::uint16_t kNoLevel = 0xFFFF;

struct ChartBar {
    int x = 0;
    std::uint16_t value = 0;
    Rgb colour;
    bool operator==(const ChartBar&) const = default;
};

struct LevelPoint {
    int series = 0; // 0-3 for Series2 to Series5
    std::uint16_t value = 0;
    Rgb colour;
    bool operator==(const LevelPoint&) const = default;
};

// Chart1 after it has been cleared: one bar, plus one point per level given.
struct ReferenceChartContent {
    ChartBar bar;
    std::vector<LevelPoint> levels;
};

// The levels read-all hands to the reference chart: the static ones only in
// the static view.
std::array<std::uint16_t, 4> ReferenceLevels(const MeasurementBlock& block, bool staticView);

ReferenceChartContent ReferenceChart(std::uint16_t barValue, bool outputOn, const std::array<std::uint16_t, 4>& levels);

// Chart2 after it has been cleared: Max0, Max1, Max2 at X = 0, 1, 2.
std::array<ChartBar, 3> MaximaChart(std::uint16_t max0, std::uint16_t max1, std::uint16_t max2);

} // namespace kuvot
