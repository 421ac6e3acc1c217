/*
 * Opens the main window through MainWindowHarness and checks what startup and closing do with the
 * stored preferences: window size, shown controls, parameter fields, the ID path, logged problems
 * and the link. Each test builds its own harness, so preferences and simulated adapters never
 * carry over between tests.
 */
#include "support/MainWindowHarness.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace kuvot;
using namespace kuvot::test;

namespace {

// Looks up a widget by object name at any depth below the window; null when no widget has that
// name.
QWidget* Find(TForm1& window, const char* name)
{
    return window.findChild<QWidget*>(QString::fromLatin1(name));
}

} // namespace

TEST(Startup, FirstStartOpensNarrowWithDefaults)
{
    MainWindowHarness h;
    TForm1& w = h.open();
    EXPECT_EQ(w.width(), 864);
    EXPECT_EQ(w.height(), 761);
    EXPECT_EQ(w.windowTitle(), "KUVO(T)-Manager V2.50.1");
    EXPECT_EQ(h.ui().edPfadID->text(), "ID.txt");
    EXPECT_TRUE(w.state().WarningsEnabled);
    EXPECT_FALSE(w.state().AdminMode);
    EXPECT_TRUE(h.ui().gbSetup->isHidden());
    EXPECT_TRUE(h.ui().lblTypID->isHidden());
}

TEST(Startup, StoredPreferencesAreApplied)
{
    MainWindowHarness h;
    h.settings().setValue("Admin", 1);
    h.settings().setValue("Warning", 0);
    h.settings().setValue("Setup15", 47);
    h.settings().setValue("Setup8", 9);
    h.settings().setValue("edPfadID", "/srv/ids.json");
    TForm1& w = h.open();
    // Admin stored as 1 opens the window wider than the 864 of a first start and shows the admin
    // controls listed below.
    EXPECT_EQ(w.width(), 1089);
    EXPECT_FALSE(w.state().WarningsEnabled);
    for (const char* name : {"gbRef", "gbSetup", "gbLevel", "gbLevelDyn", "gbPoti", "gbUpdate", "gbID", "bInfo",
                             "bMess", "bbLevel0", "bbLevel1", "lblTypID"})
        EXPECT_FALSE(Find(w, name)->isHidden()) << name;
    EXPECT_EQ(h.ui().udSteigungMin->position(), 47) << "the window opens with the stored parameters";
    EXPECT_EQ(h.ui().edSteigungMin->text(), "89");
    // Setup8 holds 9, but both the cycle slider and image byte 8 end at 6.
    EXPECT_EQ(h.ui().tbZyklen->value(), 6);
    EXPECT_EQ(w.state().DeviceImage[8], 6) << "the cycle exponent is clamped in the image too";
    EXPECT_EQ(h.ui().edPfadID->text(), "/srv/ids.json");
}

TEST(Startup, UnusableStoredValueStillStartsAndSaysSo)
{
    MainWindowHarness h;
    h.settings().setValue("ComPort", "COM3");
    TForm1& w = h.open();
    EXPECT_TRUE(w.isVisible());
    // Text where a port number is expected does not stop the start, and exactly one log line names
    // the key.
    EXPECT_TRUE(h.logLines().filter("ComPort").size() == 1) << h.logLines().join('\n').toStdString();
}

TEST(Startup, IdEditTakesDigitsOnly)
{
    MainWindowHarness h;
    h.open();
    QLineEdit* edID = h.ui().edID;
    edID->clear();
    QTest::keyClicks(edID, "1a2-3");
    EXPECT_EQ(edID->text(), "123");
}

TEST(Startup, DoubleClickClearsTheLog)
{
    MainWindowHarness h;
    h.open();
    ASSERT_FALSE(h.logLines().isEmpty());
    QTest::mouseDClick(h.ui().Memo1->viewport(), Qt::LeftButton);
    EXPECT_TRUE(h.logLines().isEmpty());
}

TEST(Startup, CloseStoresThePreferencesAndClosesTheLink)
{
    MainWindowHarness h;
    h.addAdapter();
    TForm1& w = h.open();
    // Zeroed first, so the nonzero check after the click shows that the connect itself set a
    // handle.
    w.state().LinkHandle = 0;
    h.ui().bbConnect->click(); // opens the link
    ASSERT_NE(w.state().LinkHandle, 0u);
    h.ui().udPoti1->setPosition(77);
    w.close();
    EXPECT_EQ(w.state().LinkHandle, 0u);
    EXPECT_FALSE(h.driver.adapter(0).isOpen());
    // The stored port is the connected adapter's own id, and the list position is 0, its index
    // among the adapters.
    EXPECT_EQ(h.settings().value("ComPort").toUInt(), h.driver.adapter(0).portId());
    EXPECT_EQ(h.settings().value("ComPortIndex").toInt(), 0);
    EXPECT_EQ(h.settings().value("Setup19").toInt(), 77);
    EXPECT_FALSE(h.settings().contains("Admin"));
}

TEST(Startup, CloseWithoutAdaptersStoresNoListPosition)
{
    MainWindowHarness h;
    TForm1& w = h.open();
    w.close();
    // With no adapter listed, the close stores -1 as the position and the default port 1.
    EXPECT_EQ(h.settings().value("ComPortIndex").toInt(), -1);
    EXPECT_EQ(h.settings().value("ComPort").toUInt(), 1u);
}
