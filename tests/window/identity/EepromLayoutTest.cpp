// The EEPROM service window as laid out, control by control, against a list
// of what it must hold.
#include "support/LayoutFixture.h"
#include "support/MainWindowHarness.h"
#include "window/EepromWindow.h"

#include <QScreen>

#include <gtest/gtest.h>

#include <set>

using namespace kuvot;
using namespace kuvot::test;

namespace {

const std::vector<Control>& Controls()
{
    // The list is parsed once, on first call, and kept for the whole run. INSTANTIATE calls it
    // while the tests are being registered.
    static const std::vector<Control> controls =
        LoadControls(QStringLiteral(KUVOT_TEST_DATA "/EepromWindowLayout.txt"));
    return controls;
}

// The service window as start-up creates it, beside its main window.
struct Windows {
    MainWindowHarness h;
    // Members start in declaration order, so the harness opens its main window first and the
    // service window takes it as its parent.
    EepromWindow eeprom{h.open()};
};

class EepromLayout : public ::testing::TestWithParam<Control> {};

TEST_P(EepromLayout, ControlIsLaidOutAsListed)
{
    Windows windows;
    ExpectLaidOutAsListed(windows.eeprom, GetParam());
}

// Each control's name becomes its test's name, so the names in the list have to be unique and
// valid as gtest names.
INSTANTIATE_TEST_SUITE_P(EepromWindow, EepromLayout, ::testing::ValuesIn(Controls()),
                         [](const ::testing::TestParamInfo<Control>& info) { return info.param.name.toStdString(); });

TEST(EepromWindowLayout, HoldsExactlyTheListedControls)
{
    std::set<QString> listed;
    for (const Control& c : Controls())
        listed.insert(c.name);
    // A missing or unreadable list gives fewer than 17 names and fails here. Otherwise the
    // parameterised suite would just run no tests.
    ASSERT_EQ(listed.size(), 17u) << "fixture missing or unreadable: " KUVOT_TEST_DATA;
    Windows windows;
    std::set<QString> present;
    for (QWidget* w : NamedControls(windows.eeprom))
        present.insert(w->objectName());
    // The sets are compared both ways: an extra control fails as much as a missing one.
    EXPECT_EQ(present, listed);
}

TEST(EepromWindowLayout, IsAHiddenFixedWindowWithOnlyTheCloseBox)
{
    Windows windows;
    EepromWindow& window = windows.eeprom;
    EXPECT_EQ(window.objectName(), "TForm2");
    EXPECT_EQ(window.windowTitle(), "EEprom");
    EXPECT_TRUE(window.isHidden()) << "created hidden";
    EXPECT_TRUE(window.isWindow());
    EXPECT_EQ(window.parentWidget(), &windows.h.window()) << "goes with the main window";
    EXPECT_EQ(window.size(), QSize(289, 185));
    // Equal minimum and maximum sizes keep the window from being resized.
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "fixed border";
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(window.font().pixelSize(), 14);
    EXPECT_EQ(window.font().family(), "MS Sans Serif");
}

TEST(EepromWindowLayout, ShowsModelessCentredOnTheScreen)
{
    Windows windows;
    EepromWindow& window = windows.eeprom;
    window.show();
    MainWindow& main = windows.h.window();
    EXPECT_EQ(window.windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(main.isEnabled());
    const QPoint centre = window.screen()->availableGeometry().center();
    // The 2-pixel tolerance allows for rounding when the window is centred.
    EXPECT_LE((window.frameGeometry().center() - centre).manhattanLength(), 2);
}

} // namespace
