/*
 * Checks what each editor spinner's text shows when its up or down button is clicked, and the
 * order warnings the level editors log. The window is opened without a link and the log is cleared
 * first. setPosition presets a value and the button click under test then updates the texts.
 * Double clicks on some edits jump between two fixed positions.
 */
#include "support/MainWindowHarness.h"
#include "window/form/UpDown.h"

#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace kuvot;
using namespace kuvot::test;

namespace {

const QString kOffsetOrder = "Offset-Min muss immer grösser als Offset-Max sein !!!";
const QString kLevelOrder = "Min(Einschaltwert) muss immer grösser als Max(Ausschaltwert) sein !!!";

void ClickUp(UpDown& spinner)
{
    QTest::mouseClick(spinner.upButton(), Qt::LeftButton);
}

void ClickDown(UpDown& spinner)
{
    QTest::mouseClick(spinner.downButton(), Qt::LeftButton);
}

// An administrator's window, so that every editor group is on screen.
struct Editors : ::testing::Test {
    void SetUp() override
    {
        h.settings().setValue("Admin", 1);
        h.open();
        h.clearLog();
    }
    Ui::MainWindow& ui() { return h.ui(); }

    MainWindowHarness h;
};

} // namespace

TEST_F(Editors, MinimumTimeShowsMillisecondsOrOff)
{
    UpDown& spinner = *ui().udMinTime;
    ClickUp(spinner);
    // Position 1 shows 5ms, and later 30 shows 150ms and 200 shows 1000ms: 5 ms per step.
    EXPECT_EQ(ui().edMinTime->text(), "5ms");
    spinner.setPosition(200);
    ClickUp(spinner); // at its limit: the text is refreshed all the same
    EXPECT_EQ(ui().edMinTime->text(), "1000ms");

    // A double click switches between off and 150 ms.
    QTest::mouseDClick(ui().edMinTime, Qt::LeftButton);
    // Position 0 is shown as off.
    EXPECT_EQ(spinner.position(), 0);
    EXPECT_EQ(ui().edMinTime->text(), "Aus");
    QTest::mouseDClick(ui().edMinTime, Qt::LeftButton);
    EXPECT_EQ(spinner.position(), 30);
    EXPECT_EQ(ui().edMinTime->text(), "150ms");
    QTest::mouseDClick(ui().edMinTime, Qt::LeftButton);
    EXPECT_EQ(ui().edMinTime->text(), "Aus");
}

TEST_F(Editors, DelaysShowMicroseconds)
{
    const std::vector<std::pair<UpDown*, QLineEdit*>> channels{
        {ui().udWaitACQ0, ui().edWaitACQ0}, {ui().udWaitACQ1, ui().edWaitACQ1}, {ui().udWaitACQ2, ui().edWaitACQ2}};
    for (auto [spinner, edit] : channels) {
        // From 1 down to 0 gives 5,5us. From 3, the top, the up button stays there and shows
        // 8,5us.
        spinner->setPosition(1);
        ClickDown(*spinner);
        EXPECT_EQ(edit->text(), "5,5us") << spinner->objectName().toStdString();
        spinner->setPosition(3);
        ClickUp(*spinner);
        EXPECT_EQ(edit->text(), "8,5us") << spinner->objectName().toStdString();
    }
}

TEST_F(Editors, StaticLevelsAndTheirOrder)
{
    ui().udOffsetMax->setPosition(10);
    ui().udOffsetMin->setPosition(20);
    ui().udSteigungMax->setPosition(45);
    ClickUp(*ui().udSteigungMax);
    EXPECT_EQ(ui().edSteigungMax->text(), "89");
    h.clearLog(); // that click combined the new span with the old one of the other slope
    ui().udSteigungMin->setPosition(45);
    ClickUp(*ui().udSteigungMin);

    EXPECT_EQ(ui().edSteigungMin->text(), "89");
    // Off runs from the max offset 10 up by the span 89 to 99, On from 20 to 109. Diff is the gap
    // at each end: 20 − 10 = 10 and 109 − 99 = 10.
    EXPECT_EQ(ui().lblMax->text(), "= Off:10...99");
    EXPECT_EQ(ui().lblMin->text(), "= On :20...109");
    EXPECT_EQ(ui().lblDiff->text(), "=Diff:10...10");
    EXPECT_TRUE(h.logLines().isEmpty());

    // Down to 41 (span 79): the upper ends meet at 99 on the last click only.
    for (int i = 0; i < 3; ++i)
        ClickDown(*ui().udSteigungMin);
    EXPECT_EQ(ui().udSteigungMin->position(), 41);
    EXPECT_EQ(ui().lblMin->text(), "= On :20...99");
    // With span 79, On ends at 99 like Off, so the upper gap is 0 and the order warning appears.
    EXPECT_EQ(ui().lblDiff->text(), "=Diff:10...0");
    EXPECT_EQ(h.logLines(), QStringList({kLevelOrder}));
}

TEST_F(Editors, EqualOffsetsAreReportedFromEitherSpinner)
{
    for (UpDown* spinner : {ui().udOffsetMin, ui().udOffsetMax}) {
        h.clearLog();
        // Both offsets start equal at 0, which gives the offset warning and, with equal levels,
        // the level warning too, whichever spinner is clicked.
        ClickDown(*spinner); // both stay at 0
        EXPECT_EQ(h.logLines(), QStringList({kOffsetOrder, kLevelOrder})) << spinner->objectName().toStdString();
    }

    // In order, and with slopes that keep the levels apart: no word.
    ui().udOffsetMin->setPosition(19);
    ui().udSteigungMin->setPosition(9);
    ClickUp(*ui().udSteigungMin);
    h.clearLog();
    ClickUp(*ui().udOffsetMin);
    EXPECT_TRUE(h.logLines().isEmpty()) << h.logLines().join('\n').toStdString();
    // The click moves the min offset from 19 to 20, above the max offset of 0. The min slope at 10
    // gives On 20 to 39, so neither warning is logged.
    EXPECT_EQ(ui().lblMin->text(), "= On :20...39");
}

TEST_F(Editors, DynamicLevel)
{
    ui().udOffsetDyn->setPosition(15);
    ui().udSteigungDyn->setPosition(29);
    ClickUp(*ui().udSteigungDyn);
    EXPECT_EQ(ui().edSteigungDyn->text(), "57");
    // The delta runs from the offset 15 up by the span 57 to 72. The next click moves both ends up
    // by one.
    EXPECT_EQ(ui().lblDyn->text(), "=Delta:15...72");
    ClickUp(*ui().udOffsetDyn);
    EXPECT_EQ(ui().lblDyn->text(), "=Delta:16...73");
    EXPECT_TRUE(h.logLines().isEmpty()) << "the dynamic level has no order test";
}

TEST_F(Editors, CycleGroupHiddenOnlyForFullyAutomaticCycles)
{
    QComboBox& mode = *ui().cbZyklenDynamic;
    // Index −1 clears the selection; only item 3 hides the group.
    for (const int index : {3, 0, 3, 1, 2, -1}) {
        mode.setCurrentIndex(index);
        emit mode.activated(index);
        EXPECT_EQ(ui().gbZyklen->isHidden(), index == 3) << "item " << index;
    }
}

TEST_F(Editors, TemperatureFactor)
{
    UpDown& spinner = *ui().udTempKomp;
    // The tests run under a German locale (TestMain): the separator must be the system's comma.
    const QString comma = ",";
    spinner.setPosition(63);
    ClickUp(spinner);
    // The value is the position over 128: 64 / 128 = 0.5, and 3 / 128 = 0.0234375.
    EXPECT_EQ(ui().edTempKomp->text(), "64 = 0" + comma + "5");
    spinner.setPosition(4);
    ClickDown(spinner);
    EXPECT_EQ(ui().edTempKomp->text(), "3 = 0" + comma + "0234375");

    spinner.setPosition(0);
    ClickDown(spinner);
    EXPECT_EQ(ui().edTempKomp->text(), "0 = default");
    QTest::mouseDClick(ui().edTempKomp, Qt::LeftButton);
    // A double click jumps between 0, the default, and 128, a factor of 1.
    EXPECT_EQ(spinner.position(), 128);
    EXPECT_EQ(ui().edTempKomp->text(), "128 = 1");
    QTest::mouseDClick(ui().edTempKomp, Qt::LeftButton);
    EXPECT_EQ(spinner.position(), 0);
    EXPECT_EQ(ui().edTempKomp->text(), "0 = default");
}
