/*
 * Tests the UpDown spinner on its own: how a position set from code or by an arrow click is
 * clamped to the range, stepped and wrapped, when the clicked signal fires, and how a line edit
 * linked by object name mirrors the position. Each test builds its own Spinner, so no state
 * carries over between tests.
 */
#include "window/form/UpDown.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace kuvot {
namespace {

// The parent widget owns the edit and the spinner, so both go with it; members start in
// declaration order, so the parent exists before either child. The edit is named but not linked
// until a test calls setAssociate.
struct Spinner {
    QWidget parent;
    QLineEdit* edit = new QLineEdit(&parent);
    UpDown* updown = new UpDown(&parent);
    Spinner(int minimum, int maximum, int step, int position)
    {
        edit->setObjectName("edValue");
        updown->setMinimum(minimum);
        updown->setMaximum(maximum);
        updown->setSingleStep(step);
        // The position is set after the range and step, so it is clamped against the range just
        // given.
        updown->setPosition(position);
    }
};

TEST(UpDown, LinkedEditFollowsEveryPositionChange)
{
    Spinner s(0, 3069, 1, 0);
    // Linking writes the current position into the edit at once, before any change.
    s.updown->setAssociate(QStringLiteral("edValue"));
    EXPECT_EQ(s.updown->associate(), s.edit);
    EXPECT_EQ(s.edit->text(), "0");
    s.updown->setPosition(3000);
    EXPECT_EQ(s.edit->text(), "3000");
    QTest::mouseClick(s.updown->upButton(), Qt::LeftButton);
    EXPECT_EQ(s.edit->text(), "3001");
}

TEST(UpDown, UnlinkedEditIsLeftToTheWindow)
{
    Spinner s(0, 200, 1, 0);
    s.edit->setText("Aus");
    s.updown->setPosition(30);
    QTest::mouseClick(s.updown->upButton(), Qt::LeftButton);
    EXPECT_EQ(s.updown->position(), 31);
    EXPECT_EQ(s.edit->text(), "Aus");
}

TEST(UpDown, ArrowClicksStepClampAndAlwaysReport)
{
    struct Case {
        int minimum, maximum, step, start;
        bool up;
        int expected;
    };
    // With step 2, 254 goes up to 255 rather than 256, because the step is cut at the maximum. A
    // click at a limit leaves the position but still emits clicked once.
    const Case cases[] = {
        {1, 255, 2, 1, true, 3},     // odd slopes stay odd
        {1, 255, 2, 254, true, 255}, // an even value from the sensor meets the top
        {1, 255, 2, 2, false, 1},
        {1, 255, 2, 1, false, 1}, // at the limit: nothing moves, the click still counts
        {0, 3, 1, 3, true, 3},
        {0, 255, 1, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << (c.up ? " up" : " down"));
        Spinner s(c.minimum, c.maximum, c.step, c.start);
        QSignalSpy clicks(s.updown, &UpDown::clicked);
        QTest::mouseClick(c.up ? s.updown->upButton() : s.updown->downButton(), Qt::LeftButton);
        EXPECT_EQ(s.updown->position(), c.expected);
        EXPECT_EQ(clicks.count(), 1);
    }
}

TEST(UpDown, PositionFromCodeIsClampedAndSilent)
{
    Spinner s(0, 1023, 1, 0);
    QSignalSpy clicks(s.updown, &UpDown::clicked);
    s.updown->setPosition(5000);
    EXPECT_EQ(s.updown->position(), 1023);
    s.updown->setPosition(-1);
    EXPECT_EQ(s.updown->position(), 0);
    // Raising the minimum above the position pulls the position up with it; no change made from
    // code emits clicked.
    s.updown->setMinimum(10);
    EXPECT_EQ(s.updown->position(), 10);
    EXPECT_EQ(clicks.count(), 0);
}

TEST(UpDown, WrapRunsRoundTheRange)
{
    Spinner s(0, 3, 1, 3);
    s.updown->setWrap(true);
    // With wrap on, a step past the maximum lands on the minimum, and a step below the minimum
    // lands on the maximum.
    s.updown->stepUp();
    EXPECT_EQ(s.updown->position(), 0);
    s.updown->stepDown();
    EXPECT_EQ(s.updown->position(), 3);
}

} // namespace
} // namespace kuvot
