/*
 * Checks LoadPreferences and SavePreferences against a QSettings INI file in a fresh temporary
 * folder for each test, so every test starts from an empty store. The tests cover the defaults,
 * stored values, values of the wrong type, and the round trip through a save.
 */
#include "shell/Preferences.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kuvot;

namespace {

class PreferencesTest : public ::testing::Test {
protected:
    // Declared before store, because members are built in order and store takes its file path from
    // this folder.
    QTemporaryDir dir;
    QSettings store{dir.filePath("prefs.ini"), QSettings::IniFormat};
};

} // namespace

TEST_F(PreferencesTest, EmptyStoreGivesTheDefaults)
{
    ManagerState state;
    const LoadedPreferences loaded = LoadPreferences(store, state);
    EXPECT_EQ(state.PortId, 1u);
    EXPECT_EQ(state.ComPortIndex, 0);
    EXPECT_TRUE(state.WarningsEnabled);
    EXPECT_FALSE(state.AdminMode);
    EXPECT_EQ(state.DeviceImage, DeviceImage{});
    EXPECT_EQ(loaded.idFilePath, "ID.txt");
    EXPECT_TRUE(loaded.problems.isEmpty());
}

TEST_F(PreferencesTest, LoadsStoredValues)
{
    store.setValue("ComPort", 4000000000u);
    store.setValue("ComPortIndex", -1);
    store.setValue("Warning", 0);
    store.setValue("Admin", 2);
    store.setValue("Setup5", 300);
    store.setValue("edPfadID", "/srv/ids.json");
    ManagerState state;
    const LoadedPreferences loaded = LoadPreferences(store, state);
    EXPECT_EQ(state.PortId, 4000000000u);
    EXPECT_EQ(state.ComPortIndex, -1);
    EXPECT_FALSE(state.WarningsEnabled);
    EXPECT_TRUE(state.AdminMode) << "any non-zero value counts as on";
    // 300 is 0x12C, so the image byte keeps 0x2C, which is 44.
    EXPECT_EQ(state.DeviceImage[5], 44) << "300 keeps its low byte";
    EXPECT_EQ(state.DeviceImage[4], 0);
    EXPECT_EQ(loaded.idFilePath, "/srv/ids.json");
}

TEST_F(PreferencesTest, ValueOfTheWrongTypeFallsBackAndIsReported)
{
    store.setValue("ComPort", "kein Wert");
    store.setValue("Admin", "ja");
    store.setValue("Setup0", QStringList{"a", "b"});
    store.setValue("Setup1", 7);
    ManagerState state;
    const LoadedPreferences loaded = LoadPreferences(store, state);
    EXPECT_EQ(state.PortId, 1u);
    EXPECT_FALSE(state.AdminMode);
    EXPECT_EQ(state.DeviceImage[0], 0);
    // There are three problems, because ComPort, Admin and Setup0 each hold something other than a
    // number; Setup1 holds a valid number and loads.
    EXPECT_EQ(state.DeviceImage[1], 7);
    ASSERT_EQ(loaded.problems.size(), 3);
    EXPECT_TRUE(loaded.problems[0].contains("ComPort"));
}

TEST_F(PreferencesTest, SaveWritesWhatTheCloseKeepsAndLeavesTheModesAlone)
{
    store.setValue("Warning", 0);
    ManagerState state;
    state.PortId = 3166202780u;
    state.ComPortIndex = -1;
    state.WarningsEnabled = true;
    state.AdminMode = true;
    state.DeviceImage[23] = 0xF0;
    // The save keeps the port, the list position and the image, but must neither overwrite the
    // stored Warning nor write Admin, even with both modes on.
    ASSERT_TRUE(SavePreferences(store, state, "ID.txt"));

    EXPECT_EQ(store.value("Warning").toInt(), 0);
    EXPECT_FALSE(store.contains("Admin"));
    ManagerState again;
    LoadPreferences(store, again);
    EXPECT_EQ(again.PortId, 3166202780u);
    EXPECT_EQ(again.ComPortIndex, -1);
    EXPECT_EQ(again.DeviceImage, state.DeviceImage);
    // 0xF0 written to image byte 23 comes back as 240 under Setup23.
    EXPECT_EQ(store.value("Setup23").toInt(), 240);
}
