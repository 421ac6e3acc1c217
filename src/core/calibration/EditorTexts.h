#pragma once

#include <QString>

namespace kuvot {

// Rise of a switching level over the potentiometer's full travel of 255 for
// the slope byte in the low 8 bits of the position (a factor in 1/128).
int SlopeSpan(int position);

// edMinTime: "Aus" for 0, else 5 ms per step.
QString MinTimeText(int position);

// edWaitACQ0-2: the delay after the pulse, position + 5.5 us.
QString DelayText(int position);

// The three labels of the static switching levels; orderWrong asks for the
// level-order message in the log.
struct StaticLevelTexts {
    QString lblMax;
    QString lblMin;
    QString lblDiff;
    bool orderWrong = false;
};
StaticLevelTexts StaticLevels(int offMax, int spanMax, int offMin, int spanMin);

// lblDyn.
QString DynamicLevelText(int offDyn, int spanDyn);

// True when the two static offsets are in the wrong order (the
// offset-order message goes to the log).
constexpr bool OffsetOrderWrong(int offMax, int offMin) { return offMax >= offMin; }

// The manual cycle count matters unless the cycles adapt in both modes
// (item 3); no selection (-1) counts as manual.
constexpr bool CycleGroupVisible(int index) { return index < 3; }

// edTempKomp: "0 = default", or the position and its factor position/128,
// written with the given decimal separator.
QString FactorText(int position, const QString& decimalSeparator);
// The same with the system's decimal separator.
QString FactorText(int position);

// Log messages, German source texts for the translation lookup.
constexpr const char* kLevelOrderMessage =
    QT_TRANSLATE_NOOP("KUVOT", "Min(Einschaltwert) muss immer grösser als Max(Ausschaltwert) sein !!!");
constexpr const char* kOffsetOrderMessage = QT_TRANSLATE_NOOP("KUVOT", "Offset-Min muss immer grösser als Offset-Max sein !!!");

} // namespace kuvot
