#pragma once

#include "core/device/InfoPanel.h"

#include <array>

class QBarSeries;
class QBarSet;
class QChart;
class QChartView;
class QLineSeries;

namespace kuvot {

// Chart1: the live output value as one bar, with the switching levels as
// short horizontal marks across it.
struct ReferenceChartView {
    QChart* chart = nullptr;
    QBarSeries* series1 = nullptr;
    QBarSet* bars = nullptr;
    // Series2 to Series5, in the order the levels are handed over.
    std::array<QLineSeries*, 4> levels{};
};

// Chart2: the maxima of the three channels.
struct MaximaChartView {
    QChart* chart = nullptr;
    QBarSeries* barSeries1 = nullptr;
    QBarSet* bars = nullptr;
};

// Give each view its chart, series, colours and fixed axes; both charts
// start empty.
ReferenceChartView SetupReferenceChart(QChartView& view);
MaximaChartView SetupMaximaChart(QChartView& view);

// Replace what a chart shows by the given content.
void DrawReferenceChart(const ReferenceChartView& view, const ReferenceChartContent& content);
void DrawMaximaChart(const MaximaChartView& view, const std::array<ChartBar, 3>& bars);

} // namespace kuvot
