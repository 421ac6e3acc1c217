#include "support/MainWindowHarness.h"
#include "window/app/EventPump.h"
#include "window/form/Resources.h"

#include <QAccessible>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace kuvot;
using namespace kuvot::test;

namespace {

bool Interactive(QAccessibleInterface& item)
{
    switch (item.role()) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::ScrollBar:
        return true;
    default:
        return item.state().focusable;
    }
}

// Every interactive control below `item`, hidden ones included, whose name
// is empty, as "objectName (role)".
void CollectUnnamed(QAccessibleInterface& item, QStringList& unnamed)
{
    if (Interactive(item) && item.text(QAccessible::Name).trimmed().isEmpty()) {
        const QObject* object = item.object();
        unnamed << QString("%1 (%2)").arg(object ? object->objectName() : "?").arg(int(item.role()));
    }
    for (int i = 0; i < item.childCount(); ++i)
        if (QAccessibleInterface* child = item.child(i))
            CollectUnnamed(*child, unnamed);
}

} // namespace

TEST(Accessibility, TheWindowIsANamedWindowAndNoControlIsUnnamed)
{
    MainWindowHarness h;
    h.settings().setValue("Admin", 1); // every control shown
    MainWindow& w = h.open();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&w);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), w.windowTitle());

    QStringList unnamed;
    CollectUnnamed(*window, unnamed);
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(", ").toStdString();

    // Names that say what a control is, also for a spinner's arrows.
    const auto name = [](QWidget* control) {
        return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
    };
    EXPECT_EQ(name(h.ui().edPoti1), "Poti Werte, Poti1");
    EXPECT_EQ(name(h.ui().udPoti1->upButton()), "Poti Werte, Poti1 erhöhen");
    EXPECT_EQ(name(h.ui().udPoti1->downButton()), "Poti Werte, Poti1 verringern");
}

TEST(Accessibility, TogglingThePollingButtonStartsPollingAsAClickDoes)
{
    MainWindowHarness h;
    MainWindow& w = h.openConnected();
    h.parkTimer1();
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(h.ui().sbAbfrage);
    ASSERT_NE(button->actionInterface(), nullptr);
    EXPECT_TRUE(button->state().checkable);

    button->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(h.ui().sbAbfrage->isChecked());
    EXPECT_TRUE(button->state().checked);
    EXPECT_TRUE(w.timer1().isActive()) << "polling runs";
    EXPECT_FALSE(h.ui().bbRead->isEnabled());

    button->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(w.timer1().isActive());
    EXPECT_TRUE(h.ui().bbRead->isEnabled());
}

// A screen reader's press in the middle of a read-all is held as the
// person's clicks are, and runs once the read has ended.
TEST(Accessibility, PressDuringAReadRunsOnceTheReadHasEnded)
{
    MainWindowHarness h;
    h.settings().setValue("Admin", 1); // bInfo shown
    h.openConnected();
    h.sensor().cells()[Cell::Updates] = 4;
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(h.ui().bInfo);
    ASSERT_NE(button->actionInterface(), nullptr);
    EXPECT_EQ(button->text(QAccessible::Name), h.ui().bInfo->text());
    const std::array<std::uint8_t, 3> readAll{0xED, 0xFF, 0xEC};
    bool pressed = false;
    QStringList logRightAfterPress;
    h.onIdle([&] {
        if (pressed || h.frameStarts(readAll).empty())
            return;
        pressed = true;
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        logRightAfterPress = h.logLines();
    });

    QTest::mouseClick(h.ui().bbRead, Qt::LeftButton);

    ASSERT_TRUE(pressed);
    EXPECT_TRUE(logRightAfterPress.isEmpty()) << "not inside the read";
    EXPECT_EQ(h.logLines().value(0), "Update: 4")
        << "the counters, read after the read-all";
}

// A screen reader that was on before a window was built has been told of its
// buttons while the form was set up, and the toolkit keeps its own view of
// each from then on: routing replaces that view, so that no id the reader
// knows leads to a press that bypasses the pump.
TEST(Accessibility, RoutingReplacesAViewTheToolkitAlreadyKeeps)
{
    QWidget window;
    auto* button = new QPushButton(QStringLiteral("Lesen"), &window);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    const QAccessible::Id told = QAccessible::uniqueId(QAccessible::queryAccessibleInterface(button));
    EventPump pump;

    RouteAccessiblePresses(window, pump);

    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(button);
    QAccessibleInterface* known = QAccessible::accessibleInterface(told);
    EXPECT_TRUE(!known || known == view) << "the toolkit's view is still reachable";
    {
        EventPump::HandlerScope running(pump);
        view->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(clicks, 0) << "held while an operation runs";
    }
    EXPECT_EQ(clicks, 1);
}
