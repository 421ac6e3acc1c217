/*
 * Tests that the editable combo boxes of the main window keep exactly four items whatever is typed
 * into them, and that key presses run the cycle mode's choice handler. A further test checks that
 * choosing another adapter by key closes the link and takes the new port id. Typing goes through a
 * helper that selects the old text, types and presses Enter. The resulting choice is checked in
 * the box and in byte 9 of the device image that set_var writes.
 */
#include "support/MainWindowHarness.h"

#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

using namespace kuvot;
using namespace kuvot::test;

namespace {

// Types into an editable combo box as a person does and ends with Enter.
void TypeAndEnter(QComboBox& box, const QString& text)
{
    // Selecting first makes the typed text replace the old text instead of adding to it.
    box.lineEdit()->selectAll();
    QTest::keyClicks(box.lineEdit(), text);
    QTest::keyClick(box.lineEdit(), Qt::Key_Return);
}

} // namespace

TEST(ChoiceBindings, TypedTextNeverBecomesAnItemOrAValue)
{
    // A row of cases: the box's object name, the item chosen before typing, the typed text, and
    // the item that must be chosen afterwards.
    struct Case {
        const char* box;
        int before;
        const char* typed;
        int after; // the item chosen afterwards
    };
    const Case cases[] = {
        {"cbOutTyp", 2, "Hallo", 2},         // was a fifth item, sent as 0 ("Aus")
        {"cbOutTyp", 1, "", 1},
        {"cbOutTyp", 0, "npn", 2},           // typing to find an item still picks it
        {"cbZyklenDynamic", 0, "manuell", 0}, // was a fifth item that hid the cycle group
        {"cbZyklenDynamic", 0, "Automatisch bei Stat&Dyn", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " typed \"" + c.typed + "\"");
        MainWindowHarness h;
        MainWindow& w = h.open();
        auto& box = *w.findChild<QComboBox*>(c.box);
        box.setCurrentIndex(c.before);
        // Runs the cycle-mode handler for the starting choice before the typing starts.
        w.cbZyklenDynamicClick();
        TypeAndEnter(box, c.typed);

        EXPECT_EQ(box.count(), 4);
        EXPECT_EQ(box.currentIndex(), c.after);
        EXPECT_EQ(box.currentText(), box.itemText(c.after));
        w.set_var();
        const std::uint8_t config = w.state().DeviceImage[9];
        // Byte 9 holds both choices: the output type in its top two bits, and the cycle mode in
        // bits 3 and 4. For example, cycle item 3 gives (config >> 3) & 3 == 3.
        if (QString(c.box) == "cbOutTyp")
            EXPECT_EQ(config >> 6, c.after);
        else {
            EXPECT_EQ((config >> 3) & 3, c.after);
            // Only cycle item 3 hides the cycle group.
            EXPECT_EQ(h.ui().gbZyklen->isHidden(), c.after == 3) << "the box's choice handler ran with its item";
        }
    }
}

TEST(ChoiceBindings, ArrowKeysInTheCycleModeRunItsChoiceHandler)
{
    MainWindowHarness h;
    h.open();
    QComboBox& mode = *h.ui().cbZyklenDynamic;
    // Item 2 shows the group; Down moves to item 3, which hides it, and Up goes back to item 2.
    mode.setCurrentIndex(2);
    ASSERT_FALSE(h.ui().gbZyklen->isHidden());
    QTest::keyClick(&mode, Qt::Key_Down);
    EXPECT_TRUE(h.ui().gbZyklen->isHidden());
    QTest::keyClick(&mode, Qt::Key_Up);
    EXPECT_FALSE(h.ui().gbZyklen->isHidden());
}

TEST(ChoiceBindings, ChoosingAnAdapterByKeyClosesTheLinkAndTakesItsId)
{
    MainWindowHarness h;
    h.addAdapter();
    const PortId second = h.addAdapter().portId();
    MainWindow& w = h.open();
    h.ui().bbConnect->click();
    ASSERT_NE(w.state().LinkHandle, 0u);
    // Down in the port box selects the second adapter, which must close the open link.
    QTest::keyClick(h.ui().cbCom, Qt::Key_Down);
    EXPECT_EQ(w.state().LinkHandle, 0u);
    EXPECT_FALSE(h.driver.adapter(0).isOpen());
    EXPECT_EQ(w.state().PortId, second);
}
