// The main window as laid out, control by control, against a list of what it
// must hold; and the two charts as they are set up and drawn.
#include "ui_Formmain.h"

#include "shell/ChartSetup.h"
#include "shell/FormResources.h"
#include "shell/GlyphButton.h"
#include "shell/UpDown.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QFile>
#include <QLineSeries>
#include <QTextStream>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

namespace kuvot {
namespace {

// One line of MainWindowLayout.txt: name, class, parent, geometry, shown text, hint, and flags or
// key=value pairs such as px, family, min or items.
struct Control {
    QString name;
    QString className;
    QString parent;
    QList<int> geometry; // left, top[, width, height]
    QString text;
    QString hint;
    // Bare flags map to an empty string, so has() tests presence and value() returns the text
    // after '='.
    std::map<QString, QString> particulars;

    bool has(const QString& key) const { return particulars.count(key) != 0; }
    QString value(const QString& key, const QString& fallback = {}) const
    {
        auto it = particulars.find(key);
        return it == particulars.end() ? fallback : it->second;
    }
};

// Lets gtest print a Control parameter by its name alone.
void PrintTo(const Control& control, std::ostream* os)
{
    *os << control.name.toStdString();
}

// Fields are split on '|', geometry on ',' and particulars on ';', and blank or '#' lines are
// skipped. An unopenable file gives an empty list, which ListsTheControls reports.
std::vector<Control> LoadControls()
{
    QFile file(QStringLiteral(KUVOT_TEST_DATA "/MainWindowLayout.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    std::vector<Control> controls;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.trimmed().isEmpty() || line.startsWith('#'))
            continue;
        const QStringList fields = line.split('|');
        Control c;
        // fields.value returns an empty string for a missing field, so short lines still parse,
        // with empty trailing fields.
        c.name = fields.value(0).trimmed();
        c.className = fields.value(1).trimmed();
        c.parent = fields.value(2).trimmed();
        for (const QString& n : fields.value(3).split(','))
            c.geometry.append(n.trimmed().toInt());
        c.text = fields.value(4).trimmed();
        c.hint = fields.value(5).trimmed();
        for (const QString& item : fields.value(6).split(';', Qt::SkipEmptyParts)) {
            const QString trimmed = item.trimmed();
            // Splits at the first '=', so a value may itself contain '='.
            const qsizetype eq = trimmed.indexOf('=');
            if (eq < 0)
                c.particulars[trimmed] = QString();
            else
                c.particulars[trimmed.left(eq)] = trimmed.mid(eq + 1);
        }
        controls.push_back(c);
    }
    return controls;
}

const std::vector<Control>& Controls()
{
    // Loaded once. The parameterised suite and the list checks share this vector.
    static const std::vector<Control> controls = LoadControls();
    return controls;
}

// One window for all checks: building it is the slow part, and nothing here
// changes it.
struct Form {
    QWidget window;
    Ui::TForm1 ui;
    Form()
    {
        // LoadFormResources runs before setupUi, and ApplyFormLook runs after it on the built
        // window.
        LoadFormResources();
        ui.setupUi(&window);
        ApplyFormLook(window);
    }
};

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
        // Registered only with the first build. The routine runs as the application is torn down.
        qAddPostRoutine([] { SharedForm().reset(); });
    }
    return *form;
}

// Picks the text a user sees by widget kind: group title, button or label text, edit text, the
// combo's current item or plain text. Any other widget gives an empty string, which the list must
// then hold.
QString ShownText(const QWidget* w)
{
    if (auto* box = qobject_cast<const QGroupBox*>(w))
        return box->title();
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text();
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(w))
        return edit->text();
    if (auto* combo = qobject_cast<const QComboBox*>(w))
        return combo->currentText();
    if (auto* memo = qobject_cast<const QPlainTextEdit*>(w))
        return memo->toPlainText();
    return {};
}

// Parameterised over Controls(), so each listed control becomes one test named after it.
class LayoutTest : public ::testing::TestWithParam<Control> {};

TEST(LayoutFixture, ListsTheControls)
{
    // With no file the parameterised suite has no cases, so this test fails instead by requiring
    // more than 100 listed controls.
    ASSERT_GT(Controls().size(), 100u) << "fixture missing or unreadable: " KUVOT_TEST_DATA;
}

TEST_P(LayoutTest, ControlIsLaidOutAsListed)
{
    const Control& c = GetParam();
    QWidget* w = TheForm().window.findChild<QWidget*>(c.name);
    ASSERT_NE(w, nullptr) << "no control " << c.name.toStdString();
    // Polishing applies the style before fonts and palette are compared.
    w->ensurePolished();

    EXPECT_STREQ(w->metaObject()->className(), qPrintable(c.className));
    ASSERT_NE(w->parentWidget(), nullptr);
    EXPECT_EQ(w->parentWidget()->objectName().toStdString(), c.parent.toStdString());

    const QRect g = w->geometry();
    EXPECT_EQ(g.x(), c.geometry.value(0));
    EXPECT_EQ(g.y(), c.geometry.value(1));
    // Four numbers fix the size exactly. Two give only the position and leave the width to the
    // text.
    if (c.geometry.size() == 4) {
        EXPECT_EQ(g.width(), c.geometry.value(2));
        EXPECT_EQ(g.height(), c.geometry.value(3));
    } else {
        // Sized to its text: the design text fits, and the label stays in its group.
        EXPECT_GE(g.width(), w->sizeHint().width());
        // right() is x plus width minus 1. For example, a parent 200 wide allows right() up to
        // 199.
        EXPECT_LE(g.right(), w->parentWidget()->width() - 1);
    }

    EXPECT_EQ(ShownText(w).toStdString(), c.text.toStdString());
    EXPECT_EQ(w->toolTip().toStdString(), c.hint.toStdString());

    // A missing flag asserts the opposite state, so every control is checked for enabled, hidden
    // and bold whether or not it lists them.
    EXPECT_EQ(w->isEnabled(), !c.has("disabled"));
    EXPECT_EQ(w->isHidden(), c.has("hidden"));

    const QFont font = w->font();
    // Unlisted controls must have 14 px and MS Sans Serif, the window's own font.
    EXPECT_EQ(font.pixelSize(), c.value("px", "14").toInt());
    EXPECT_EQ(font.bold(), c.has("bold"));
    EXPECT_EQ(font.family().toStdString(), c.value("family", "MS Sans Serif").toStdString());
    if (c.has("color")) {
        EXPECT_EQ(w->palette().color(w->foregroundRole()), QColor(c.value("color")));
    }

    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        EXPECT_EQ(edit->isReadOnly(), c.has("readonly"));
    }

    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        EXPECT_EQ(!button->icon().isNull(), c.has("glyph"));
        // Check boxes are checkable by nature, so the checkable flag is compared only for other
        // buttons.
        if (!qobject_cast<QCheckBox*>(w)) {
            EXPECT_EQ(button->isCheckable(), c.has("checkable"));
        }
        EXPECT_FALSE(button->isChecked());
    }
    if (auto* button = qobject_cast<GlyphButton*>(w)) {
        const QString place = c.value("glyph");
        // glyph=top and glyph=right select those placements. Any other value, or a bare glyph
        // flag, means left.
        const auto expected = place == "top"     ? GlyphButton::GlyphTop
                              : place == "right" ? GlyphButton::GlyphRight
                                                 : GlyphButton::GlyphLeft;
        EXPECT_EQ(button->glyphPlacement(), expected);
    }

    if (auto* ud = qobject_cast<UpDown*>(w)) {
        EXPECT_EQ(ud->minimum(), c.value("min").toInt());
        EXPECT_EQ(ud->maximum(), c.value("max").toInt());
        EXPECT_EQ(ud->singleStep(), c.value("step").toInt());
        EXPECT_EQ(ud->position(), c.value("pos").toInt());
        EXPECT_FALSE(ud->wrap());
        // A linked UpDown's associate must show its position as text; for example, pos=5 needs the
        // text 5.
        if (c.has("linked")) {
            ASSERT_NE(ud->associate(), nullptr);
            EXPECT_EQ(ud->associate()->objectName().toStdString(), c.value("linked").toStdString());
            EXPECT_EQ(ud->associate()->text().toStdString(), std::to_string(ud->position()));
        } else {
            EXPECT_EQ(ud->associate(), nullptr);
        }
    }
    if (auto* slider = qobject_cast<QSlider*>(w)) {
        EXPECT_EQ(slider->minimum(), c.value("min").toInt());
        EXPECT_EQ(slider->maximum(), c.value("max").toInt());
        EXPECT_EQ(slider->singleStep(), c.value("step").toInt());
        EXPECT_EQ(slider->value(), c.value("pos").toInt());
        EXPECT_EQ(slider->orientation(), Qt::Vertical);
        // "schnell" is written at the top: the smallest value sits there.
        EXPECT_TRUE(slider->invertedAppearance());
        EXPECT_EQ(slider->tickPosition(), QSlider::TicksRight);
        EXPECT_EQ(slider->tickInterval(), 1);
    }
    if (auto* bar = qobject_cast<QProgressBar*>(w)) {
        EXPECT_EQ(bar->minimum(), c.value("min").toInt());
        EXPECT_EQ(bar->maximum(), c.value("max").toInt());
    }
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        // items are listed comma-separated and compared joined with '|', so a missing items key
        // matches a combo with no items.
        EXPECT_EQ(items.join('|').toStdString(), c.value("items").split(',', Qt::SkipEmptyParts).join('|').toStdString());
        EXPECT_EQ(combo->isEditable(), c.has("editable"));
        EXPECT_EQ(combo->maxVisibleItems(), 4);
        EXPECT_EQ(combo->currentIndex(), -1);
    }
    if (auto* label = qobject_cast<QLabel*>(w)) {
        // The align flag means right alignment. The picture flag means a pixmap that is also
        // scaled to the label.
        EXPECT_EQ(bool(label->alignment() & Qt::AlignRight), c.has("align"));
        EXPECT_EQ(!label->pixmap().isNull(), c.has("picture"));
        EXPECT_EQ(label->hasScaledContents(), c.has("picture"));
    }
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
        EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        EXPECT_FALSE(memo->isReadOnly());
    }
}

// Test names come from control names, so each name in the layout file must be unique and usable as
// a gtest name.
INSTANTIATE_TEST_SUITE_P(MainWindow, LayoutTest, ::testing::ValuesIn(Controls()),
                         [](const ::testing::TestParamInfo<Control>& info) { return info.param.name.toStdString(); });

// The controls a user can meet: children of the window and of its groups.
std::vector<QWidget*> NamedControls(QWidget& window)
{
    std::vector<QWidget*> controls;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        QWidget* parent = w->parentWidget();
        // Unnamed widgets and Qt's internal qt_ children are not controls.
        if (w->objectName().isEmpty() || w->objectName().startsWith("qt_"))
            continue;
        // Only direct children of the window or of a group box count; widgets inside other
        // containers are left out.
        if (parent == &window || qobject_cast<QGroupBox*>(parent))
            controls.push_back(w);
    }
    return controls;
}

TEST(MainWindowLayout, HoldsNoControlBeyondTheList)
{
    std::set<QString> listed;
    for (const Control& c : Controls())
        listed.insert(c.name);
    // This checks one direction only. Listed controls missing from the window fail in
    // ControlIsLaidOutAsListed.
    for (QWidget* w : NamedControls(TheForm().window))
        EXPECT_TRUE(listed.count(w->objectName())) << "not in the list: " << w->objectName().toStdString();
}

TEST(MainWindowLayout, WindowHasItsClientSizeFontAndIcon)
{
    QWidget& window = TheForm().window;
    window.ensurePolished();
    EXPECT_EQ(window.size(), QSize(1089, 761));
    EXPECT_EQ(window.font().pixelSize(), 14);
    EXPECT_EQ(window.font().family(), "MS Sans Serif");
    EXPECT_FALSE(window.windowIcon().isNull());
}

TEST(MainWindowLayout, NarrowWidthCutsOffExactlyTheAdministratorColumn)
{
    const std::set<QString> column{"gbSetup", "gbLevel", "gbLevelDyn", "gbPoti", "gbRef", "bInfo", "bMess"};
    // The narrow rectangle keeps the window's height but only 864 of its 1089 width. Top-level
    // controls lying wholly outside it form the cut-off set.
    const QRect narrow(0, 0, 864, 761);
    std::set<QString> cutOff;
    for (QWidget* w : NamedControls(TheForm().window)) {
        if (w->parentWidget() != &TheForm().window)
            continue;
        // Touching the rectangle at all counts as kept, so a kept control must then start left of
        // x 864.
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
    std::set<QString> enabled;
    for (QWidget* w : NamedControls(TheForm().window)) {
        // Only push and tool buttons are counted; other enabled controls do not matter here.
        if ((qobject_cast<QPushButton*>(w) || qobject_cast<QToolButton*>(w)) && w->isEnabled())
            enabled.insert(w->objectName());
    }
    EXPECT_EQ(enabled, expected);
}

TEST(MainWindowLayout, ButtonsOnTheWindowLieAboveTheirFrames)
{
    // bbLoad, bbSave and bbSend belong to the window, not to the frames
    // drawn around them, so they must be stacked above those frames.
    Ui::TForm1& ui = TheForm().ui;
    const QObjectList& order = TheForm().window.children();
    // children() holds the child widgets in stacking order, bottom first, so a larger index lies
    // above.
    EXPECT_GT(order.indexOf(ui.bbLoad), order.indexOf(ui.GroupBox1));
    EXPECT_GT(order.indexOf(ui.bbSave), order.indexOf(ui.GroupBox1));
    EXPECT_GT(order.indexOf(ui.bbSend), order.indexOf(ui.GroupBox3));
}

// Returns the line colour or the first bar set's colour. An empty bar series or another type gives
// an invalid QColor.
QColor SeriesColour(QAbstractSeries* series)
{
    if (auto* line = qobject_cast<QLineSeries*>(series))
        return line->color();
    if (auto* bars = qobject_cast<QBarSeries*>(series))
        return bars->barSets().value(0) ? bars->barSets().value(0)->color() : QColor();
    return {};
}

// Returns the range of the first vertical axis. (-1, -1) stands for a missing or non-value axis,
// so the comparison fails with a readable pair.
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

    const std::vector<SeriesDesign> expected{
        {"Series5", QAbstractSeries::SeriesTypeLine, "Referen1", QColor(64, 0, 64)},
        {"Series1", QAbstractSeries::SeriesTypeBar, "Daten", QColor(0, 128, 255)},
        {"Series3", QAbstractSeries::SeriesTypeLine, "SwitchLevel1", QColor(0, 255, 0)},
        {"Series2", QAbstractSeries::SeriesTypeLine, "SwitchLevel0", QColor(255, 0, 0)},
        {"Series4", QAbstractSeries::SeriesTypeLine, "Referen0", QColor(0, 0, 0)},
    };
    const auto series = chart.chart->series();
    ASSERT_EQ(series.size(), qsizetype(expected.size()));
    // The series list is in drawing order: Series5 is drawn first and Series4 last.
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].objectName);
        EXPECT_EQ(series[i]->objectName(), expected[i].objectName);
        EXPECT_EQ(series[i]->type(), expected[i].type);
        EXPECT_EQ(series[i]->name(), expected[i].title);
        EXPECT_EQ(SeriesColour(series[i]), expected[i].colour);
    }
    // levels runs apart from the drawing order: levels[0] is Series2 and levels[3] is Series5, and
    // only the first two show point labels.
    EXPECT_EQ(chart.levels[0]->objectName(), "Series2");
    EXPECT_EQ(chart.levels[3]->objectName(), "Series5");
    EXPECT_TRUE(chart.levels[0]->pointLabelsVisible());
    EXPECT_TRUE(chart.levels[1]->pointLabelsVisible());
    EXPECT_FALSE(chart.levels[2]->pointLabelsVisible());
    EXPECT_FALSE(chart.levels[3]->pointLabelsVisible());
    EXPECT_TRUE(chart.series1->isLabelsVisible());
    EXPECT_DOUBLE_EQ(chart.series1->barWidth(), 1.0);

    // The left axis is fixed at 0 to 2400 here, against 0 to 800 for the maxima chart.
    EXPECT_EQ(LeftAxisRange(chart.chart), std::pair(0.0, 2400.0));
    EXPECT_FALSE(chart.chart->legend()->isVisible());
    EXPECT_EQ(view.rubberBand(), QChartView::NoRubberBand);
    // Just after setup the bar set is empty until the first draw.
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

    // kNoLevel leaves that level series empty. With the flag true, the single bar is drawn in
    // magenta.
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
        // The points run from negative to positive x, which centres the mark on the bar at x 0.
        EXPECT_LT(points.first().x(), 0);
        EXPECT_GT(points.last().x(), 0);
    }
    EXPECT_TRUE(chart.levels[2]->points().isEmpty());
    EXPECT_TRUE(chart.levels[3]->points().isEmpty());

    // The dynamic view draws the bar alone, in teal while the output is off.
    DrawReferenceChart(chart, ReferenceChart(50, false, {kNoLevel, kNoLevel, kNoLevel, kNoLevel}));
    // A second draw replaces the bar instead of appending, so the count stays 1.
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
    // The second draw replaces all three bars of the first, so none of 700, 0 or 65535 remains.
    DrawMaximaChart(chart, MaximaChart(700, 0, 65535));
    DrawMaximaChart(chart, MaximaChart(10, 20, 30));
    ASSERT_EQ(chart.bars->count(), 3);
    EXPECT_EQ(chart.bars->at(0), 10);
    EXPECT_EQ(chart.bars->at(1), 20);
    EXPECT_EQ(chart.bars->at(2), 30);
    // Maxima bars are teal whatever their values.
    EXPECT_EQ(chart.bars->color(), QColor(0, 128, 128));
}

} // namespace
} // namespace kuvot
