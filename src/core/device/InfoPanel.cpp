/*
 * Turns a decoded measurement block into the info panel's label texts and the contents of the two
 * charts. InfoLabelTexts formats each label and uses staticView to switch several of them between
 * static and dynamic wording. ReferenceLevels chooses the levels the reference chart gets, and
 * ReferenceChart builds the bar and the level points from them, skipping kNoLevel entries.
 * MaximaChart gives the three maxima as teal bars.
 */
#include "core/device/InfoPanel.h"

#include "core/text/Translate.h"

namespace kuvot {

namespace {

QString N(int value) { return QString::number(value); }

// Shows the raw value, its percentage and the remainder to 100, so p = 512 gives "P0
// :512(50/50%)".
QString ChannelText(const char* prefix, std::uint16_t p)
{
    const std::uint8_t pct = Pct(p);
    return prefix + N(p) + "(" + N(pct) + "/" + N(ComplementaryPct(pct)) + "%)";
}

// Shows the maximum, then the from and to values in brackets, for example "Max0 :700(12...40)".
QString MaxText(const char* prefix, std::uint16_t max, std::uint16_t from, std::uint16_t to)
{
    return prefix + N(max) + "(" + N(from) + "..." + N(to) + ")";
}

} // namespace

std::vector<InfoLabel> InfoLabelTexts(const MeasurementBlock& m, bool staticView)
{
    QString temperature = "ADCTemp:" + N(m.ADCTemp);
    // A zero reading gets no temperature, because TemperatureC means nothing for 0.
    if (m.ADCTemp != 0)
        temperature += "(ca." + N(TemperatureC(m.ADCTemp)) + QStringLiteral("°C)");

    // In the dynamic view lblInfo10 is emptied and lblInfo13 and lblInfo12 use the MessSwitch and
    // DeltaLevel wording; texts built without T are shown untranslated.
    return {
        {"lblInfo5", temperature},
        {"lblInfo1", ChannelText("P0 :", m.P0)},
        {"lblInfo2", ChannelText("P1 :", m.P1)},
        {"lblInfo3", ChannelText("P2 :", m.P2) + "[" + N(MeasuringCycles(m.Status)) + "Z]"},
        {"lblInfo6", MaxText("Max0 :", m.Max0, m.Max0From, m.Max0To)},
        {"lblInfo7", MaxText("Max1 :", m.Max1, m.Max1From, m.Max1To)},
        {"lblInfo8", MaxText("Max2 :", m.Max2, m.Max2From, m.Max2To)},
        {"lblInfo4", T("Summe    :") + N(m.Summe)},
        {"lblInfo18", T("SummeTK  :") + N(m.SummeTK)},
        {"lblInfo9_0", (m.Status & StatusBit::OutputOn) ? T("Ein") : T("Aus")},
        {"lblInfo9_1", (m.Status & StatusBit::Error) ? T("Error") : QString()},
        {"lblInfo9_2", (m.Status & StatusBit::NormallyClosed) ? T("Öffner") : T("Schließer")},
        {"lblInfo11", "RefMax   :" + N(m.RefMax)},
        {"lblInfo10", staticView ? T("RefMin   :") + N(m.RefMin) : QString()},
        {"lblInfo13", (staticView ? T("LevelMax :") : T("MessSwitch:")) + N(m.LevelMax)},
        {"lblInfo12", (staticView ? T("LevelMin :") : T("DeltaLevel:-")) + N(m.LevelMin)},
        // The dynamic text is looked up whole, number included.
        {"lblInfo15", staticView ? T("Statisch") : T("Dyn=" + N(m.DynTime) + "ms")},
        {"lblInfo14", "Ref1.Mess:" + N(m.Ref1Mess)},
        {"lblInfo16", "DAC    :" + N(m.DAC)},
        {"lblInfo17", QString::asprintf("DACLin.:%d(%2.2fV)", m.DACLin, double(OutputVoltage(m.DACLin)))},
    };
}

std::array<std::uint16_t, 4> ReferenceLevels(const MeasurementBlock& m, bool staticView)
{
    // LevelMin and LevelMax become series 0 and 1 (Series2 and Series3), and the other two series
    // stay empty.
    if (staticView)
        return {m.LevelMin, m.LevelMax, kNoLevel, kNoLevel};
    return {kNoLevel, kNoLevel, kNoLevel, kNoLevel};
}

ReferenceChartContent ReferenceChart(std::uint16_t barValue, bool outputOn, const std::array<std::uint16_t, 4>& levels)
{
    ReferenceChartContent chart;
    // The bar is fuchsia while the output is on and teal otherwise.
    chart.bar = {0, barValue, outputOn ? ChartColour::OutputOn : ChartColour::Bar};
    for (int series = 0; series < 4; ++series) {
        // kNoLevel is the largest uint16 value, so only that value is skipped; each point that is
        // kept takes its series' colour.
        if (levels[series] < kNoLevel)
            chart.levels.push_back({series, levels[series], ChartColour::Levels[series]});
    }
    return chart;
}

std::array<ChartBar, 3> MaximaChart(std::uint16_t max0, std::uint16_t max1, std::uint16_t max2)
{
    return {ChartBar{0, max0, ChartColour::Bar}, ChartBar{1, max1, ChartColour::Bar}, ChartBar{2, max2, ChartColour::Bar}};
}

} // namespace kuvot
