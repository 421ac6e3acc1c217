/*
 * Checks the info panel's logic without a window. InfoLabelTexts turns one measurement block into
 * a fixed, ordered list of label names and texts, and switches four level labels between a static
 * and a dynamic view. IsStaticView picks the view from the dynamic time and strip-edge control,
 * ReferenceLevels supplies the marker values that ReferenceChart colours beside its bar, and
 * MaximaChart draws the three maxima. Label prefixes are looked up by their German text, so a
 * translation changes the prefix while the number is still appended after it.
 */
#include "core/device/InfoPanel.h"

#include "support/FakeTranslator.h"

#include <gtest/gtest.h>

using namespace kuvot;

namespace {

// The examples of the info panel: each label's rule seen once.
MeasurementBlock Sample()
{
    // Worked values: ADCTemp 512 is about 39 °C, P0 511 is 50 % with 50 % left over, and P1 2000
    // goes past 100 % to 195/-95. Status 0x80 yields 16 cycles, which are shown only after P2.
    MeasurementBlock m;
    m.ADCTemp = 512;
    m.P0 = 511;
    m.P1 = 2000;
    m.P2 = 0;
    m.Status = 0x80; // cycle exponent 4, output off, no error, normally open
    m.Max0 = 700;
    m.Max0From = 100;
    m.Max0To = 900;
    m.Max1 = 1;
    m.Max1From = 2;
    m.Max1To = 3;
    m.Max2 = 0;
    m.Max2From = 0;
    m.Max2To = 65535;
    m.Summe = 1234;
    m.SummeTK = 1240;
    m.RefMax = 2000;
    m.RefMin = 300;
    m.LevelMax = 900;
    m.LevelMin = 800;
    m.DynTime = 20;
    m.Ref1Mess = 1999;
    m.DAC = 77;
    m.DACLin = 512;
    return m;
}

std::vector<InfoLabel> Expected(std::initializer_list<std::pair<const char*, const char*>> rows)
{
    std::vector<InfoLabel> labels;
    for (const auto& [name, text] : rows)
        labels.push_back({QString::fromUtf8(name), QString::fromUtf8(text)});
    return labels;
}

} // namespace

TEST(InfoPanel, StaticViewLabelsInWritingOrder)
{
    // The list follows the order in which labels are written, not their numbers: lblInfo5 comes
    // first and lblInfo4 follows the maxima.
    EXPECT_EQ(InfoLabelTexts(Sample(), true), Expected({
                                                  {"lblInfo5", "ADCTemp:512(ca.39°C)"},
                                                  {"lblInfo1", "P0 :511(50/50%)"},
                                                  {"lblInfo2", "P1 :2000(195/-95%)"},
                                                  {"lblInfo3", "P2 :0(0/100%)[16Z]"},
                                                  {"lblInfo6", "Max0 :700(100...900)"},
                                                  {"lblInfo7", "Max1 :1(2...3)"},
                                                  {"lblInfo8", "Max2 :0(0...65535)"},
                                                  {"lblInfo4", "Summe    :1234"},
                                                  {"lblInfo18", "SummeTK  :1240"},
                                                  {"lblInfo9_0", "Aus"},
                                                  {"lblInfo9_1", ""},
                                                  {"lblInfo9_2", "Schließer"},
                                                  {"lblInfo11", "RefMax   :2000"},
                                                  {"lblInfo10", "RefMin   :300"},
                                                  {"lblInfo13", "LevelMax :900"},
                                                  {"lblInfo12", "LevelMin :800"},
                                                  {"lblInfo15", "Statisch"},
                                                  {"lblInfo14", "Ref1.Mess:1999"},
                                                  {"lblInfo16", "DAC    :77"},
                                                  {"lblInfo17", "DACLin.:512(5.00V)"},
                                              }));
}

TEST(InfoPanel, DynamicViewChangesOnlyTheLevelLabels)
{
    const auto staticLabels = InfoLabelTexts(Sample(), true);
    const auto dynamicLabels = InfoLabelTexts(Sample(), false);
    ASSERT_EQ(dynamicLabels.size(), staticLabels.size());
    // The dynamic view empties RefMin, shows LevelMax as the switch level, LevelMin negated as the
    // delta, and the dynamic time in ms. Every other label keeps its static text.
    const QHash<QString, QString> changed{
        {"lblInfo10", ""},
        {"lblInfo13", "MessSwitch:900"},
        {"lblInfo12", "DeltaLevel:-800"},
        {"lblInfo15", "Dyn=20ms"},
    };
    for (std::size_t i = 0; i < dynamicLabels.size(); ++i) {
        const auto& label = dynamicLabels[i];
        EXPECT_EQ(label.name, staticLabels[i].name);
        EXPECT_EQ(label.text, changed.value(label.name, staticLabels[i].text)) << label.name.toStdString();
    }
}

TEST(InfoPanel, StatusTemperatureAndVoltageVariants)
{
    // Returns the named label's text, or a marker string when no label has that name, so a renamed
    // label fails the comparison visibly.
    auto text = [](const MeasurementBlock& m, const char* name) {
        for (const auto& label : InfoLabelTexts(m, true))
            if (label.name == name)
                return label.text;
        return QStringLiteral("<missing>");
    };
    MeasurementBlock m = Sample();
    // Status 0x07 changes all three status labels at once, to on, error and normally closed.
    m.Status = 0x07;
    m.ADCTemp = 0;
    // DACLin maps 0...1023 to 0.00...10.00 V with two decimals, and 512 reads as 5.00.
    m.DACLin = 1023;
    EXPECT_EQ(text(m, "lblInfo9_0"), "Ein");
    EXPECT_EQ(text(m, "lblInfo9_1"), "Error");
    EXPECT_EQ(text(m, "lblInfo9_2"), QString::fromUtf8("Öffner"));
    EXPECT_EQ(text(m, "lblInfo5"), "ADCTemp:0") << "no temperature for a raw value of 0";
    EXPECT_EQ(text(m, "lblInfo17"), "DACLin.:1023(10.00V)");
    m.ADCTemp = 900;
    m.DACLin = 0;
    EXPECT_EQ(text(m, "lblInfo5"), "ADCTemp:900(ca.-8°C)");
    EXPECT_EQ(text(m, "lblInfo17"), "DACLin.:0(0.00V)");
}

TEST(InfoPanel, TranslatedTextsAreLookedUpByTheirGermanKey)
{
    // Keys with their exact blanks; the dynamic time text is looked up whole.
    FakeTranslator catalogue({
        {"Summe    :", "Sum      :"},
        {"Schließer", "NO"},
        {"MessSwitch:", "MeasSwitch:"},
        {"Dyn=20ms", "Dynamic 20 ms"},
    });
    // The dynamic view is used here so that the MessSwitch and Dyn texts exist to be translated.
    const auto labels = InfoLabelTexts(Sample(), false);
    auto text = [&](const char* name) {
        for (const auto& label : labels)
            if (label.name == name)
                return label.text;
        return QString();
    };
    EXPECT_EQ(text("lblInfo4"), "Sum      :1234");
    EXPECT_EQ(text("lblInfo9_2"), "NO");
    EXPECT_EQ(text("lblInfo13"), "MeasSwitch:900");
    EXPECT_EQ(text("lblInfo15"), "Dynamic 20 ms");
}

TEST(InfoPanel, ViewSelection)
{
    // The view is static when the dynamic time is 0 or strip-edge control is on. Only a non-zero
    // time without strip-edge control gives the dynamic view.
    EXPECT_TRUE(IsStaticView(0, false));
    EXPECT_TRUE(IsStaticView(0, true));
    EXPECT_FALSE(IsStaticView(20, false));
    EXPECT_TRUE(IsStaticView(20, true)) << "strip-edge control forces the static view";
}

TEST(InfoPanel, ReferenceChart)
{
    MeasurementBlock m = Sample();
    const Rgb red{255, 0, 0}, lime{0, 255, 0};

    // In the static view the levels are LevelMin and LevelMax, drawn as points 0 and 1 in red and
    // lime beside a teal bar of the given value.
    auto chart = ReferenceChart(1240, false, ReferenceLevels(m, true));
    EXPECT_EQ(chart.bar, (ChartBar{0, 1240, Rgb{0, 128, 128}}));
    EXPECT_EQ(chart.levels, (std::vector<LevelPoint>{{0, 800, red}, {1, 900, lime}}));

    chart = ReferenceChart(1240, true, ReferenceLevels(m, false));
    EXPECT_EQ(chart.bar.colour, (Rgb{255, 0, 255})) << "output on";
    EXPECT_TRUE(chart.levels.empty()) << "the dynamic view shows only the bar";

    // Only 65535 is left out, since 0xFFFE in the last case still gets its lime point.
    m.LevelMin = 0xFFFF;
    chart = ReferenceChart(0, false, ReferenceLevels(m, true));
    EXPECT_EQ(chart.levels, (std::vector<LevelPoint>{{1, 900, lime}})) << "no red marker for 65535";

    // Four values show the full colour order: red, lime, black, then a dark purple for index 3.
    chart = ReferenceChart(5, false, {0, 0xFFFE, 7, 8});
    EXPECT_EQ(chart.levels, (std::vector<LevelPoint>{
                                {0, 0, red}, {1, 0xFFFE, lime}, {2, 7, Rgb{0, 0, 0}}, {3, 8, Rgb{64, 0, 64}}}));
}

TEST(InfoPanel, MaximaChart)
{
    const Rgb teal{0, 128, 128};
    // Each maximum gets its own teal bar at index 0 to 2, and 0 and 65535 are drawn unchanged.
    EXPECT_EQ(MaximaChart(700, 0, 65535),
              (std::array<ChartBar, 3>{ChartBar{0, 700, teal}, ChartBar{1, 0, teal}, ChartBar{2, 65535, teal}}));
}
