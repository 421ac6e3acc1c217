/*
 * Checks the adapter search that runs when the window opens: its log block, the port ids it puts
 * in the cbCom box, which device buttons it enables, and how choosing an entry or searching again
 * changes the open link. Each test builds a harness, adds simulated adapters and opens the window,
 * so the search sees exactly those adapters.
 */
#include "support/MainWindowHarness.h"

#include <gtest/gtest.h>

using namespace kuvot;
using namespace kuvot::test;

namespace {

// An adapter ready for a sensor, set apart by word67 and chip type; tests read the port id back
// with portId() rather than assuming it.
sim::AdapterOptions Adapter(std::uint16_t word67, unsigned chip = FtChipFt232R)
{
    sim::AdapterOptions options = MainWindowHarness::SensorReady();
    options.chipType = chip;
    options.word67 = word67;
    return options;
}

// The search's own lines: the window may have logged before its first show.
QStringList SearchLines(MainWindowHarness& h)
{
    const QStringList lines = h.logLines();
    // The block starts at the search heading, so lines logged before it do not make the comparison
    // fail.
    return lines.mid(lines.indexOf("------ Suche Ports ------"));
}

QStringList ComEntries(MainWindowHarness& h)
{
    QStringList entries;
    // Reads the box's texts in order, which is the order the search listed them.
    for (int i = 0; i < h.ui().cbCom->count(); ++i)
        entries << h.ui().cbCom->itemText(i);
    return entries;
}

} // namespace

// With no adapter, the load button stays usable while every button that needs a link is disabled.
TEST(AdapterSearch, NoAdapterDisablesTheDeviceControls)
{
    MainWindowHarness h;
    h.open();
    EXPECT_EQ(SearchLines(h), QStringList({"------ Suche Ports ------", "0 Ports gefunden:",
                                         "-----------------------------------"}));
    EXPECT_EQ(h.ui().cbCom->count(), 0);
    EXPECT_FALSE(h.ui().bbConnect->isEnabled());
    EXPECT_FALSE(h.ui().bbUpdate->isEnabled());
    EXPECT_FALSE(h.ui().bbDisconnect->isEnabled());
    EXPECT_TRUE(h.ui().bbLoad->isEnabled());
    EXPECT_EQ(h.window().state().PortId, 1u) << "the stored adapter stays chosen";
}

TEST(AdapterSearch, ListsSupportedAdaptersAndSelectsTheFirst)
{
    MainWindowHarness h;
    // The unsupported chip is added first, so the expected list shows it skipped and the numbering
    // starting at the next adapter.
    h.addAdapter(Adapter(0x1111, 6)); // a chip type the program does not support
    const PortId first = h.addAdapter(Adapter(0x1234)).portId();
    const PortId second = h.addAdapter(Adapter(0xFFFF, FtChipFtX)).portId();
    h.open();
    EXPECT_EQ(SearchLines(h), QStringList({"------ Suche Ports ------", "2 Ports gefunden:",
                                         "1. port-ID: 3166202780", QString("2. port-ID: %1").arg(second),
                                         "-----------------------------------"}));
    EXPECT_EQ(ComEntries(h), QStringList({QString::number(first), QString::number(second)}));
    EXPECT_EQ(h.ui().cbCom->currentIndex(), 0);
    EXPECT_EQ(h.window().state().PortId, first);
    EXPECT_TRUE(h.ui().bbConnect->isEnabled());
    EXPECT_TRUE(h.ui().bbUpdate->isEnabled());
    EXPECT_FALSE(h.ui().bbRead->isEnabled()) << "connect enables the rest";
}

TEST(AdapterSearch, ListsAtMostFiftyAdapters)
{
    MainWindowHarness h;
    // One adapter over the limit, so the fifty-first must be dropped from both the box and the
    // count line.
    for (int i = 0; i < 51; ++i)
        h.addAdapter(Adapter(static_cast<std::uint16_t>(i)));
    h.open();
    EXPECT_EQ(h.ui().cbCom->count(), 50);
    EXPECT_TRUE(h.logLines().contains("50 Ports gefunden:"));
}

TEST(AdapterSearch, AnAdapterListedAfterTheTwentiethCannotBeOpened)
{
    MainWindowHarness h;
    for (int i = 0; i < 21; ++i)
        h.addAdapter(Adapter(static_cast<std::uint16_t>(i)));
    h.open();
    // Index 20 is the twenty-first entry; it is listed, but connecting to it leaves LinkHandle at
    // zero and turns the box red.
    h.ui().cbCom->setCurrentIndex(20);
    // The slot is called directly so the window takes the new index before the connect.
    h.window().cbComChange();
    h.ui().bbConnect->click();
    EXPECT_EQ(h.window().state().LinkHandle, 0u);
    EXPECT_EQ(h.ui().cbCom->palette().color(QPalette::Button), QColor(255, 0, 0));
}

TEST(AdapterSearch, SearchWhileConnectedClosesTheLinkAndKeepsTheOtherButtons)
{
    MainWindowHarness h;
    h.addAdapter();
    h.open();
    h.ui().bbConnect->click();
    ASSERT_TRUE(h.ui().bbRead->isEnabled());
    // A new search drops the link and closes the adapter, but leaves the buttons that the connect
    // enabled as they were.
    h.ui().bbSearchCom->click();
    EXPECT_EQ(h.window().state().LinkHandle, 0u);
    EXPECT_FALSE(h.driver.adapter(0).isOpen());
    EXPECT_TRUE(h.ui().bbRead->isEnabled());
    EXPECT_TRUE(h.ui().bbConnect->isEnabled());
}

TEST(AdapterSearch, ChoosingAnotherAdapterClosesTheLink)
{
    MainWindowHarness h;
    h.addAdapter(Adapter(1));
    const PortId second = h.addAdapter(Adapter(2)).portId();
    h.open();
    h.ui().bbConnect->click();
    ASSERT_NE(h.window().state().LinkHandle, 0u);
    h.ui().cbCom->setCurrentIndex(1);
    h.window().cbComChange();
    EXPECT_EQ(h.window().state().LinkHandle, 0u);
    EXPECT_EQ(h.window().state().PortId, second);
}

TEST(AdapterSearch, LargeIdsAreListedAndStoredUnsigned)
{
    MainWindowHarness h;
    std::uint16_t word = 0;
    // Steps word until the id reaches 4000000000, above the largest signed 32-bit value
    // 2147483647, so a signed list entry or setting would come out negative.
    while (ComputePortId(word, 0x5678) < 4000000000u)
        ++word;
    const PortId id = h.addAdapter(Adapter(word)).portId();
    MainWindow& w = h.open();
    EXPECT_EQ(h.ui().cbCom->itemText(0), QString::number(id));
    // Closing the window writes the chosen id to the ComPort setting, which must hold the same
    // unsigned digits.
    w.close();
    EXPECT_EQ(h.settings().value("ComPort").toString(), QString::number(id));
}
