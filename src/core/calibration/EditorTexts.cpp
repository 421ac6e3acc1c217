#include "core/calibration/EditorTexts.h"

#include "core/text/Translate.h"

#include <QLocale>

namespace kuvot {

namespace {

QString N(int value) { return QString::number(value); }

} // namespace

int SlopeSpan(int position)
{
    // Shift-and-add with the remainder of each halving dropped, so the span
    // is 2 * S less the number of set bits, not 2 * S.
    const int s = position & 0xFF;
    int span = 0;
    int weight = 255;
    for (int bit = 7; bit >= 0; --bit) {
        if (s & (1 << bit))
            span += weight;
        weight /= 2;
    }
    return span;
}

QString MinTimeText(int position)
{
    if (position == 0)
        return T("Aus");
    return N(position * 5) + "ms";
}

QString DelayText(int position)
{
    return N(position + 5) + ",5us";
}

StaticLevelTexts StaticLevels(int offMax, int spanMax, int offMin, int spanMin)
{
    const int a = offMax;
    const int b = offMax + spanMax;
    const int c = offMin;
    const int d = offMin + spanMin;
    return {
        "= Off:" + N(a) + "..." + N(b),
        "= On :" + N(c) + "..." + N(d),
        "=Diff:" + N(c - a) + "..." + N(d - b),
        // Only the upper ends are compared: the potentiometer at its highest position.
        d <= b,
    };
}

QString DynamicLevelText(int offDyn, int spanDyn)
{
    return "=Delta:" + N(offDyn) + "..." + N(offDyn + spanDyn);
}

QString FactorText(int position, const QString& decimalSeparator)
{
    const int p = position & 0xFF;
    if (p == 0)
        return QStringLiteral("0 = default");
    // Bit weights summed in single precision, as the sensor's 1.7 fixed point
    // defines them; every sum is exact.
    float factor = 0;
    float weight = 1;
    for (int bit = 7; bit >= 0; --bit) {
        if (p & (1 << bit))
            factor += weight;
        weight /= 2;
    }
    QString number = QString::number(double(factor), 'g', 15);
    number.replace(QLatin1Char('.'), decimalSeparator);
    return N(p) + " = " + number;
}

QString FactorText(int position)
{
    return FactorText(position, QLocale::system().decimalPoint());
}

} // namespace kuvot
