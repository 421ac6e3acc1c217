#pragma once

#include "core/device/MeasurementBlock.h"

#include <QStringList>

#include <array>
#include <optional>

namespace kuvot {

constexpr int kDelayCodes = 4;
constexpr int kChannels = 3;

// The two peak readings of one channel; the better the acquisition delay
// fits, the closer they lie.
struct PeakPair {
    int first = 0;  // X
    int second = 0; // Y
    int difference() const { return second - first; }
};

// The pairs of CH0-CH2 read at one delay code; empty when that code's
// read-all failed.
using DelayMeasurement = std::optional<std::array<PeakPair, kChannels>>;

std::array<PeakPair, kChannels> PeakPairs(const MeasurementBlock& block);

// All three channels on one code c, packed as ucWaitACQtime.
constexpr std::uint8_t TrialDelayByte(int code) { return static_cast<std::uint8_t>(code * 0x15); }

struct DelayChoice {
    std::array<int, kChannels> codes{};
    // "CH0:" with one line per code, then CH1 and CH2.
    QStringList lines;
};

// Per channel the code whose readings differ least, the lowest code among
// equals. Codes without a measurement take no part; a channel left with no
// code keeps its `previous` one, and its block says so.
DelayChoice ChooseDelays(const std::array<DelayMeasurement, kDelayCodes>& trial,
                         const std::array<int, kChannels>& previous);

} // namespace kuvot
