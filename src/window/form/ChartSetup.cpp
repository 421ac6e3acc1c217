/*
 * Takes over the chart inside a QChartView and builds a fixed layout on it, then refills that
 * layout on each update. The two setup functions add fixed axes and empty series, and return the
 * series pointers in a struct. The two draw functions then use only those pointers to clear and
 * refill the bars and level marks. Setup must run once per view before any draw call, because the
 * draw functions dereference the stored pointers. The level style table is indexed by the same
 * series number as the view's levels array.
 */
#include "window/form/ChartSetup.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <QValueAxis>

namespace kuvot {

namespace {

// Colour the bar set is built with; each draw call replaces it with the colour given in its
// content.
const QColor kDesignBar{0, 128, 255};

struct LevelStyle {
    const char* objectName;
    const char* title;
    QColor colour;
    bool marks;
    // Half the length of the mark in X units: a bar spans one unit, and the
    // switching levels reach across most of it, the reference marks less.
    qreal halfLength;
};

// Series2 to Series5.
const std::array<LevelStyle, 4> kLevelStyles{{
    {"Series2", "SwitchLevel0", QColor(255, 0, 0), true, 0.2},
    {"Series3", "SwitchLevel1", QColor(0, 255, 0), true, 0.2},
    {"Series4", "Referen0", QColor(0, 0, 0), false, 0.05},
    {"Series5", "Referen1", QColor(64, 0, 64), false, 0.05},
}};

QFont SmallFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    return font;
}

// The view's own chart, set up: a chart of our own in its place would cost a
// second chart's construction, its theme and title included.
QChart* PreparedChart(QChartView& view)
{
    QChart* chart = view.chart();
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    chart->setBackgroundBrush(view.palette().window());
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setPlotAreaBackgroundBrush(Qt::white);
    chart->setPlotAreaBackgroundVisible(true);
    view.setRubberBand(QChartView::NoRubberBand);
    view.setFrameShape(QFrame::NoFrame);
    return chart;
}

// The chart takes ownership of the axis. With a maximum of 2400 and 7 ticks, the grid lines fall
// every 400 (0, 400, ..., 2400); with 800 and 5 ticks, every 200.
QValueAxis* FixedValueAxis(QChart& chart, int maximum, int ticks)
{
    auto* axis = new QValueAxis;
    axis->setRange(0, maximum);
    axis->setTickCount(ticks);
    axis->setLabelFormat(QStringLiteral("%d"));
    axis->setLabelsFont(SmallFont());
    axis->setLinePen(QPen(QColor(192, 192, 192)));
    chart.addAxis(axis, Qt::AlignLeft);
    return axis;
}

QBarCategoryAxis* CategoryAxis(QChart& chart, const QStringList& categories)
{
    auto* axis = new QBarCategoryAxis;
    axis->append(categories);
    axis->setLabelsFont(SmallFont());
    axis->setGridLineVisible(false);
    chart.addAxis(axis, Qt::AlignBottom);
    return axis;
}

// The caller creates the series so that it can keep the pointer. The single bar set returned here
// is what the draw functions empty and refill. A bar width of 1.0 fills the whole category, and
// the level marks' half lengths are measured against that width.
QBarSet* AddBarSeries(QChart& chart, QBarSeries* series, const char* objectName)
{
    series->setObjectName(QLatin1String(objectName));
    series->setName(QStringLiteral("Daten"));
    series->setBarWidth(1.0);
    series->setLabelsVisible(true);
    series->setLabelsFormat(QStringLiteral("@value"));
    series->setLabelsPosition(QAbstractBarSeries::LabelsInsideEnd);
    auto* set = new QBarSet(QStringLiteral("Daten"));
    set->setColor(kDesignBar);
    set->setBorderColor(Qt::black);
    set->setLabelColor(Qt::white);
    set->setLabelFont(SmallFont());
    series->append(set);
    chart.addSeries(series);
    return set;
}

QLineSeries* AddLevelSeries(QChart& chart, const LevelStyle& style)
{
    auto* series = new QLineSeries;
    series->setObjectName(QLatin1String(style.objectName));
    series->setName(QLatin1String(style.title));
    series->setPen(QPen(style.colour, 2));
    series->setPointLabelsVisible(style.marks);
    series->setPointLabelsFormat(QStringLiteral("@yPoint"));
    // Pure green point labels are shown in a darker green. The choice follows the table colour
    // given at setup, not the colour a later draw sets on the line.
    series->setPointLabelsColor(style.colour == QColor(0, 255, 0) ? QColor(0, 128, 0) : style.colour);
    series->setPointLabelsFont(SmallFont());
    series->setPointLabelsClipping(false);
    chart.addSeries(series);
    return series;
}

// The series and both axes must already be added to the chart; the setup functions do this before
// attaching.
void Attach(QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y)
{
    series->attachAxis(x);
    series->attachAxis(y);
}

} // namespace

ReferenceChartView SetupReferenceChart(QChartView& view)
{
    ReferenceChartView parts;
    parts.chart = PreparedChart(view);
    QAbstractAxis* y = FixedValueAxis(*parts.chart, 2400, 7);
    // The single category holds the one bar; its label is hidden.
    QBarCategoryAxis* x = CategoryAxis(*parts.chart, {QStringLiteral("0")});
    x->setLabelsVisible(false);

    // Drawing order: Series5 under the bar, the other levels over it.
    parts.levels[3] = AddLevelSeries(*parts.chart, kLevelStyles[3]);
    parts.series1 = new QBarSeries;
    parts.bars = AddBarSeries(*parts.chart, parts.series1, "Series1");
    parts.levels[1] = AddLevelSeries(*parts.chart, kLevelStyles[1]);
    parts.levels[0] = AddLevelSeries(*parts.chart, kLevelStyles[0]);
    parts.levels[2] = AddLevelSeries(*parts.chart, kLevelStyles[2]);
    // series() lists all five series, the bar series included, so each one shares the same two
    // axes.
    for (QAbstractSeries* series : parts.chart->series())
        Attach(series, x, y);
    return parts;
}

MaximaChartView SetupMaximaChart(QChartView& view)
{
    MaximaChartView parts;
    parts.chart = PreparedChart(view);
    QAbstractAxis* y = FixedValueAxis(*parts.chart, 800, 5);
    QAbstractAxis* x = CategoryAxis(*parts.chart, {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")});
    parts.barSeries1 = new QBarSeries;
    parts.bars = AddBarSeries(*parts.chart, parts.barSeries1, "BarSeries1");
    Attach(parts.barSeries1, x, y);
    return parts;
}

void DrawReferenceChart(const ReferenceChartView& view, const ReferenceChartContent& content)
{
    // The set is emptied first, so the appended value becomes its only bar rather than a second
    // one.
    view.bars->remove(0, view.bars->count());
    // All four level series are cleared, so a level missing from the content disappears. The
    // per-point label settings of the previous draw are dropped as well.
    for (QLineSeries* series : view.levels) {
        series->clear();
        series->clearPointsConfiguration();
    }

    view.bars->setColor(QColor(content.bar.colour.r, content.bar.colour.g, content.bar.colour.b));
    view.bars->append(content.bar.value);

    // level.series indexes both the view's levels and the style table, and at() throws on an index
    // past 3. Two entries for the same series leave the later one's mark. Example: bar x 0, series
    // 0, value 1200 gives the points (-0.2, 1200), (0, 1200) and (0.2, 1200).
    for (const LevelPoint& level : content.levels) {
        QLineSeries* series = view.levels.at(level.series);
        const qreal half = kLevelStyles.at(level.series).halfLength;
        const qreal x = content.bar.x;
        series->setColor(QColor(level.colour.r, level.colour.g, level.colour.b));
        // A line series shows a point only as part of a segment: the mark is
        // a short segment, labelled once at its middle.
        series->replace(QList<QPointF>{{x - half, qreal(level.value)}, {x, qreal(level.value)}, {x + half, qreal(level.value)}});
        series->setPointConfiguration(0, QXYSeries::PointConfiguration::LabelVisibility, false);
        series->setPointConfiguration(2, QXYSeries::PointConfiguration::LabelVisibility, false);
    }
}

void DrawMaximaChart(const MaximaChartView& view, const std::array<ChartBar, 3>& bars)
{
    view.bars->remove(0, view.bars->count());
    // A bar set has one colour; the maxima are always drawn alike.
    view.bars->setColor(QColor(bars[0].colour.r, bars[0].colour.g, bars[0].colour.b));
    // The three values go in channel order onto categories 0, 1 and 2.
    for (const ChartBar& bar : bars)
        view.bars->append(bar.value);
}

} // namespace kuvot
