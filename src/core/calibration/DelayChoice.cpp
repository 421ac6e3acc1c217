/*
 * Turns the readings of the delay trial into one delay code per channel, with log lines that show
 * them. PeakPairs takes the three channels' peak pairs out of a measurement block. ChooseDelays
 * then walks each channel over the four codes, logs a line per code and keeps the code whose pair
 * differs least.
 */
#include "core/calibration/DelayChoice.h"

#include "core/text/Fill.h"
#include "core/text/Translate.h"

#include <cstdlib>

namespace kuvot {

namespace {
// Larger than any difference two 16-bit readings can have but one, which is
// thus never chosen.
constexpr int kNoDifference = 65535;
// The delay codes 0-3 stand for 5.5 to 8.5 us.
constexpr int kMicrosecondsOfCode0 = 5;
} // namespace

std::array<PeakPair, kChannels> PeakPairs(const MeasurementBlock& block)
{
    return {PeakPair{block.Max0From, block.Max0To}, PeakPair{block.Max1From, block.Max1To},
            PeakPair{block.Max2From, block.Max2To}};
}

DelayChoice ChooseDelays(const std::array<DelayMeasurement, kDelayCodes>& trial,
                         const std::array<int, kChannels>& previous)
{
    DelayChoice choice;
    for (int k = 0; k < kChannels; ++k) {
        choice.lines << QStringLiteral("CH%1:").arg(k);
        int best = kNoDifference;
        std::optional<int> chosen;
        for (int c = 0; c < kDelayCodes; ++c) {
            // The label is the code plus five followed by ",5us", so code 2 reads "7,5us".
            const int microseconds = c + kMicrosecondsOfCode0;
            if (!trial[c]) {
                choice.lines << Fill(T("%d,5us keine Messung"), {microseconds});
                continue;
            }
            const PeakPair& pair = (*trial[c])[k];
            choice.lines << Fill(T("%d,5us Max:%d  Max:%d  Diff:%i"),
                                 {microseconds, pair.first, pair.second, pair.difference()});
            // Strict less-than keeps the lowest code among equal differences: differences 3 and -3
            // at codes 0 and 1 keep code 0.
            if (std::abs(pair.difference()) < best) {
                best = std::abs(pair.difference());
                chosen = c;
            }
        }
        // A channel with no measured code keeps its previous code, and the line below logs that
        // delay.
        choice.codes[k] = chosen.value_or(previous[k]);
        if (!chosen)
            choice.lines << Fill(T("Keine Messung, Verzögerung bleibt %d,5us"),
                                 {previous[k] + kMicrosecondsOfCode0});
    }
    return choice;
}

} // namespace kuvot
