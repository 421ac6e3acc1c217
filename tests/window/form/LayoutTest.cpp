// The main window as laid out, control by control, against a list of what it
// must hold; and the two charts as they are set up and drawn.
#include "ui_MainWindow.h"

#include "support/LayoutFixture.h"

#include "window/form/ChartSetup.h"
#include "window/form/Resources.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QDir>
#include <QImage>
#include <QLineSeries>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace kuvot {
namespace {

using test::Control;
using test::ExpectLaidOutAsListed;
using test::LoadControls;
using test::NamedControls;

// Reads the list of expected controls from the data file on the first call only. The static then
// serves the parametrised instances and every later test.
const std::vector<Control>& Controls()
{
    static const std::vector<Control> controls =
        LoadControls(QStringLiteral(KUVOT_TEST_DATA "/MainWindowLayout.txt"));
    return controls;
}

// One window for all checks: building it is the slow part, and nothing here
// changes it.
struct Form {
    QWidget window;
    Ui::MainWindow ui;
    // Resources are loaded first, then the form is built, and the look is applied to the finished
    // window.
    Form()
    {
        LoadFormResources();
        ui.setupUi(&window);
        ApplyFormLook(window);
    }
};

// The holder is kept apart from TheForm so that the post routine can reach it and reset it.
std::unique_ptr<Form>& SharedForm()
{
    static std::unique_ptr<Form> form;
    return form;
}

// One form for all layout tests; it goes with the application, as widgets
// left after it would still try to start their timers.
Form& TheForm()
{
    std::unique_ptr<Form>& form = SharedForm();
    if (!form) {
        form = std::make_unique<Form>();
        // Registered once, together with the creation, so the form is destroyed while the
        // application still exists.
        qAddPostRoutine([] { SharedForm().reset(); });
    }
    return *form;
}

class LayoutTest : public ::testing::TestWithParam<Control> {};

TEST(LayoutFixture, ListsTheControls)
{
    // Fewer than a hundred entries means the fixture was not found or not read.
    ASSERT_GT(Controls().size(), 100u) << "fixture missing or unreadable: " KUVOT_TEST_DATA;
}

TEST_P(LayoutTest, ControlIsLaidOutAsListed)
{
    ExpectLaidOutAsListed(TheForm().window, GetParam());
}

// Each listed control becomes its own test, named after the control.
INSTANTIATE_TEST_SUITE_P(MainWindow, LayoutTest, ::testing::ValuesIn(Controls()),
                         [](const ::testing::TestParamInfo<Control>& info) { return info.param.name.toStdString(); });

// The reverse check: every named control on the form must appear in the list.
TEST(MainWindowLayout, HoldsNoControlBeyondTheList)
{
    std::set<QString> listed;
    for (const Control& c : Controls())
        listed.insert(c.name);
    for (QWidget* w : NamedControls(TheForm().window))
        EXPECT_TRUE(listed.count(w->objectName())) << "not in the list: " << w->objectName().toStdString();
}

TEST(MainWindowLayout, WindowHasItsClientSizeFontAndIcon)
{
    QWidget& window = TheForm().window;
    // Polishing applies style and font before the size and font are read.
    window.ensurePolished();
    EXPECT_EQ(window.size(), QSize(1089, 761));
    EXPECT_EQ(window.font().pixelSize(), 14);
    EXPECT_EQ(window.font().family(), "MS Sans Serif");
    EXPECT_FALSE(window.windowIcon().isNull());
}

TEST(MainWindowLayout, EveryPictureComesAtTwiceItsSizeForDenseScreens)
{
    TheForm();
    // The dense logo and every dense glyph, eleven in all.
    QStringList denses{QStringLiteral(":/logo@2x.png")};
    for (const QString& glyph : QDir(QStringLiteral(":/glyphs")).entryList({QStringLiteral("*@2x.png")}))
        denses << QStringLiteral(":/glyphs/") + glyph;
    EXPECT_EQ(denses.size(), 11) << "ten glyphs and the logo";
    for (const QString& dense : denses) {
        // The plain picture's path is the dense path with "@2x.png" replaced by ".png".
        const QString plain = QString(dense).replace(QStringLiteral("@2x.png"), QStringLiteral(".png"));
        SCOPED_TRACE(plain.toStdString());
        EXPECT_EQ(QImage(dense).size(), QImage(plain).size() * 2);
    }
}

TEST(MainWindowLayout, NarrowWidthCutsOffExactlyTheAdministratorColumn)
{
    // The seven top-level controls expected to lie wholly beyond the narrow width.
    const std::set<QString> column{"gbSetup", "gbLevel", "gbLevelDyn", "gbPoti", "gbRef", "bInfo", "bMess"};
    const QRect narrow(0, 0, 864, 761);
    std::set<QString> cutOff;
    // Only direct children of the window count. Those that miss the narrow rectangle go into
    // cutOff, and all others must start left of x 864.
    for (QWidget* w : NamedControls(TheForm().window)) {
        if (w->parentWidget() != &TheForm().window)
            continue;
        if (!narrow.intersects(w->geometry()))
            cutOff.insert(w->objectName());
        else
            EXPECT_LT(w->x(), 864) << w->objectName().toStdString();
    }
    EXPECT_EQ(cutOff, column);
}

TEST(MainWindowLayout, OnlyTheAdapterAndFileButtonsStartEnabled)
{
    // The device buttons wait for the adapter search to enable them.
    const std::set<QString> expected{"bbLoad", "bbSave", "bbSearchCom", "bbConnect", "bbDisconnect", "bbUpdate"};
    // Both push and tool buttons count as buttons here.
    std::set<QString> enabled;
    for (QWidget* w : NamedControls(TheForm().window)) {
        if ((qobject_cast<QPushButton*>(w) || qobject_cast<QToolButton*>(w)) && w->isEnabled())
            enabled.insert(w->objectName());
    }
    EXPECT_EQ(enabled, expected);
}

TEST(MainWindowLayout, ButtonsOnTheWindowLieAboveTheirFrames)
{
    // bbLoad, bbSave and bbSend belong to the window, not to the frames
    // drawn around them, so they must be stacked above those frames.
    Ui::MainWindow& ui = TheForm().ui;
    // children() lists widgets in stacking order, with later ones above earlier ones.
    const QObjectList& order = TheForm().window.children();
    EXPECT_GT(order.indexOf(ui.bbLoad), order.indexOf(ui.GroupBox1));
    EXPECT_GT(order.indexOf(ui.bbSave), order.indexOf(ui.GroupBox1));
    EXPECT_GT(order.indexOf(ui.bbSend), order.indexOf(ui.GroupBox3));
}

// For a line series its own colour, for a bar series the colour of its first set; any other type,
// or a bar series without sets, gives an invalid colour.
QColor SeriesColour(QAbstractSeries* series)
{
    if (auto* line = qobject_cast<QLineSeries*>(series))
        return line->color();
    if (auto* bars = qobject_cast<QBarSeries*>(series))
        return bars->barSets().value(0) ? bars->barSets().value(0)->color() : QColor();
    return {};
}

// The first vertical axis's range, or (-1, -1) when there is no axis or it is not a value axis.
std::pair<qreal, qreal> LeftAxisRange(QChart* chart)
{
    const auto axes = chart->axes(Qt::Vertical);
    auto* axis = axes.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(axes.first());
    return axis ? std::pair{axis->min(), axis->max()} : std::pair{-1.0, -1.0};
}

struct SeriesDesign {
    const char* objectName;
    QAbstractSeries::SeriesType type;
    const char* title;
    QColor colour;
};

TEST(MainWindowCharts, ReferenceChartHasItsSeriesInDrawingOrder)
{
    QChartView view;
    const ReferenceChartView chart = SetupReferenceChart(view);
    ASSERT_EQ(view.chart(), chart.chart);

    // The series as added to the chart, in the order in which they are drawn.
    const std::vector<SeriesDesign> expected{
        {"Series5", QAbstractSeries::SeriesTypeLine, "Referen1", QColor(64, 0, 64)},
        {"Series1", QAbstractSeries::SeriesTypeBar, "Daten", QColor(0, 128, 255)},
        {"Series3", QAbstractSeries::SeriesTypeLine, "SwitchLevel1", QColor(0, 255, 0)},
        {"Series2", QAbstractSeries::SeriesTypeLine, "SwitchLevel0", QColor(255, 0, 0)},
        {"Series4", QAbstractSeries::SeriesTypeLine, "Referen0", QColor(0, 0, 0)},
    };
    const auto series = chart.chart->series();
    ASSERT_EQ(series.size(), qsizetype(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].objectName);
        EXPECT_EQ(series[i]->objectName(), expected[i].objectName);
        EXPECT_EQ(series[i]->type(), expected[i].type);
        EXPECT_EQ(series[i]->name(), expected[i].title);
        EXPECT_EQ(SeriesColour(series[i]), expected[i].colour);
    }
    // levels[0] to levels[3] run from Series2 to Series5, and only the first two show point
    // labels.
    EXPECT_EQ(chart.levels[0]->objectName(), "Series2");
    EXPECT_EQ(chart.levels[3]->objectName(), "Series5");
    EXPECT_TRUE(chart.levels[0]->pointLabelsVisible());
    EXPECT_TRUE(chart.levels[1]->pointLabelsVisible());
    EXPECT_FALSE(chart.levels[2]->pointLabelsVisible());
    EXPECT_FALSE(chart.levels[3]->pointLabelsVisible());
    EXPECT_TRUE(chart.series1->isLabelsVisible());
    EXPECT_DOUBLE_EQ(chart.series1->barWidth(), 1.0);

    // The reference chart's value axis runs from 0 to 2400, and no bar is set before the first
    // draw.
    EXPECT_EQ(LeftAxisRange(chart.chart), std::pair(0.0, 2400.0));
    EXPECT_FALSE(chart.chart->legend()->isVisible());
    EXPECT_EQ(view.rubberBand(), QChartView::NoRubberBand);
    EXPECT_EQ(chart.bars->count(), 0);
}

TEST(MainWindowCharts, MaximaChartHasOneBarSeries)
{
    QChartView view;
    const MaximaChartView chart = SetupMaximaChart(view);
    const auto series = chart.chart->series();
    ASSERT_EQ(series.size(), 1);
    EXPECT_EQ(series[0]->objectName(), "BarSeries1");
    EXPECT_EQ(series[0]->type(), QAbstractSeries::SeriesTypeBar);
    EXPECT_EQ(series[0]->name(), "Daten");
    EXPECT_EQ(SeriesColour(series[0]), QColor(0, 128, 255));
    EXPECT_TRUE(chart.barSeries1->isLabelsVisible());
    EXPECT_EQ(LeftAxisRange(chart.chart), std::pair(0.0, 800.0));
    EXPECT_FALSE(chart.chart->legend()->isVisible());
}

TEST(MainWindowCharts, ReferenceDrawingReplacesBarAndGivenLevelsOnly)
{
    QChartView view;
    const ReferenceChartView chart = SetupReferenceChart(view);

    // A bar of 1200 with the flag true turns magenta. Only the two levels given, 300 and 900, are
    // drawn; the kNoLevel ones stay empty.
    DrawReferenceChart(chart, ReferenceChart(1200, true, {300, 900, kNoLevel, kNoLevel}));
    ASSERT_EQ(chart.bars->count(), 1);
    EXPECT_EQ(chart.bars->at(0), 1200);
    EXPECT_EQ(chart.bars->color(), QColor(255, 0, 255));
    // Each level is a short mark centred on the bar, at the level's height.
    for (auto [series, level] : {std::pair{0, 300}, std::pair{1, 900}}) {
        const QList<QPointF> points = chart.levels[series]->points();
        ASSERT_FALSE(points.isEmpty());
        for (const QPointF& p : points)
            EXPECT_EQ(p.y(), level);
        // The mark starts left of x 0 and ends right of it, so it is centred on the bar.
        EXPECT_LT(points.first().x(), 0);
        EXPECT_GT(points.last().x(), 0);
    }
    EXPECT_TRUE(chart.levels[2]->points().isEmpty());
    EXPECT_TRUE(chart.levels[3]->points().isEmpty());

    // The dynamic view draws the bar alone, in teal while the output is off.
    DrawReferenceChart(chart, ReferenceChart(50, false, {kNoLevel, kNoLevel, kNoLevel, kNoLevel}));
    // Redrawing replaces the earlier bar and levels instead of adding to them.
    ASSERT_EQ(chart.bars->count(), 1);
    EXPECT_EQ(chart.bars->at(0), 50);
    EXPECT_EQ(chart.bars->color(), QColor(0, 128, 128));
    for (QLineSeries* series : chart.levels)
        EXPECT_TRUE(series->points().isEmpty());
}

TEST(MainWindowCharts, MaximaDrawingShowsThreeTealBars)
{
    QChartView view;
    const MaximaChartView chart = SetupMaximaChart(view);
    // The second draw replaces the first's three values, so the count stays at three.
    DrawMaximaChart(chart, MaximaChart(700, 0, 65535));
    DrawMaximaChart(chart, MaximaChart(10, 20, 30));
    ASSERT_EQ(chart.bars->count(), 3);
    EXPECT_EQ(chart.bars->at(0), 10);
    EXPECT_EQ(chart.bars->at(1), 20);
    EXPECT_EQ(chart.bars->at(2), 30);
    EXPECT_EQ(chart.bars->color(), QColor(0, 128, 128));
}

} // namespace
} // namespace kuvot
