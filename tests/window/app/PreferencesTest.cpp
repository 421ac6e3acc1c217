/*
 * Tests how LoadPreferences fills a ManagerState from an INI store, and how SavePreferences writes
 * the state back and tells whether it arrived. On load, defaults are kept and unusable values are
 * reported as problem texts. Each test builds its store in a temporary folder, and the
 * damaged-store table first breaks the file or its folder on disk. A save that changes nothing
 * must leave the file byte for byte as it was.
 */
#include "window/app/Preferences.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

using namespace kuvot;

namespace {

class PreferencesTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Declared after dir, so the folder exists before the INI path inside it is built; members
    // initialise in declaration order.
    QSettings store{dir.filePath("prefs.ini"), QSettings::IniFormat};
};

QByteArray FileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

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
    // 4000000000 is above the signed 32-bit range, so the port id must come back unsigned and
    // unchanged.
    store.setValue("ComPort", 4000000000u);
    store.setValue("ComPortIndex", -1);
    store.setValue("Warning", 0);
    store.setValue("Admin", 2);
    // 300 does not fit a byte: 300 - 256 = 44 is what byte 5 must hold.
    store.setValue("Setup5", 300);
    store.setValue("edPfadID", "/srv/ids.json");
    ManagerState state;
    const LoadedPreferences loaded = LoadPreferences(store, state);
    EXPECT_EQ(state.PortId, 4000000000u);
    EXPECT_EQ(state.ComPortIndex, -1);
    EXPECT_FALSE(state.WarningsEnabled);
    EXPECT_TRUE(state.AdminMode) << "any non-zero value counts as on";
    EXPECT_EQ(state.DeviceImage[5], 44) << "300 keeps its low byte";
    EXPECT_EQ(state.DeviceImage[4], 0);
    EXPECT_EQ(loaded.idFilePath, "/srv/ids.json");
}

TEST_F(PreferencesTest, ValueOfTheWrongTypeFallsBackAndIsReported)
{
    store.setValue("ComPort", "kein Wert");
    store.setValue("Admin", "ja");
    // A list holds no number, so Setup0 stays 0 and is reported; Setup1 holds a plain 7 and is
    // taken.
    store.setValue("Setup0", QStringList{"a", "b"});
    store.setValue("Setup1", 7);
    ManagerState state;
    const LoadedPreferences loaded = LoadPreferences(store, state);
    EXPECT_EQ(state.PortId, 1u);
    EXPECT_FALSE(state.AdminMode);
    EXPECT_EQ(state.DeviceImage[0], 0);
    EXPECT_EQ(state.DeviceImage[1], 7);
    // Three reports, for ComPort, Admin and Setup0, and the test expects the ComPort one first.
    ASSERT_EQ(loaded.problems.size(), 3);
    EXPECT_TRUE(loaded.problems[0].contains("ComPort"));
}

TEST_F(PreferencesTest, SaveWritesWhatTheCloseKeepsAndLeavesTheModesAlone)
{
    // A stored Warning of 0 must survive a save of a state whose warnings are on.
    store.setValue("Warning", 0);
    ManagerState state;
    state.PortId = 3166202780u;
    state.ComPortIndex = -1;
    state.WarningsEnabled = true;
    state.AdminMode = true;
    state.DeviceImage[23] = 0xF0;
    ASSERT_TRUE(SavePreferences(store, state, "ID.txt"));

    EXPECT_EQ(store.value("Warning").toInt(), 0);
    EXPECT_FALSE(store.contains("Admin"));
    ManagerState again;
    LoadPreferences(store, again);
    EXPECT_EQ(again.PortId, 3166202780u);
    EXPECT_EQ(again.ComPortIndex, -1);
    EXPECT_EQ(again.DeviceImage, state.DeviceImage);
    EXPECT_EQ(store.value("Setup23").toInt(), 240);
}

TEST_F(PreferencesTest, CloseThatChangesNothingLeavesTheFileAsItIs)
{
    ManagerState state;
    state.PortId = 7;
    ASSERT_TRUE(SavePreferences(store, state, "ID.txt"));
    QFile file(store.fileName());
    ASSERT_TRUE(file.open(QIODevice::Append));
    // A rewrite by the store would drop this line.
    file.write("; von Hand\n");
    file.close();
    const QByteArray before = FileContent(store.fileName());

    // A fresh store reads the file as it now is, hand-written line included.
    QSettings reopened(store.fileName(), QSettings::IniFormat);
    ManagerState loaded;
    const QString idFile = LoadPreferences(reopened, loaded).idFilePath;
    // The loaded state and id path are saved unchanged, so the file must not be touched.
    ASSERT_TRUE(SavePreferences(reopened, loaded, idFile));
    EXPECT_EQ(FileContent(store.fileName()), before);

    // One changed byte makes the next save rewrite the file, losing the hand-written line.
    loaded.DeviceImage[3] = 9;
    ASSERT_TRUE(SavePreferences(reopened, loaded, idFile));
    EXPECT_FALSE(FileContent(store.fileName()).contains("von Hand")) << "a change is written";
    EXPECT_EQ(QSettings(store.fileName(), QSettings::IniFormat).value("Setup3").toInt(), 9);
}

namespace {

// Damaged stores as they are met on disk. Each case prepares the folder and
// names the store's file in it.
struct DamagedStore {
    const char* what;
    QString (*prepare)(const QTemporaryDir& dir);
    // Part of the start's log line, or nullptr when the start has nothing to report.
    const char* startLine;
    // Whether SavePreferences returns true and a new store reading the path then sees the saved
    // port id.
    bool saveArrives;
};

void WriteFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

const DamagedStore kDamagedStores[] = {
    {"garbage",
     [](const QTemporaryDir& dir) {
         const QString path = dir.filePath("prefs.ini");
         // A file overwritten by something else entirely: no line is a setting.
         WriteFile(path, QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\0", 20));
         return path;
     },
     "beschädigt", true},
    {"unreadable: a folder where the file should be",
     [](const QTemporaryDir& dir) {
         const QString path = dir.filePath("prefs.ini");
         // A folder named like the file: the store can neither read it nor write over it.
         QDir(dir.path()).mkdir("prefs.ini");
         return path;
     },
     "nicht gelesen", false},
    {"the folder is a plain file",
     [](const QTemporaryDir& dir) {
         WriteFile(dir.filePath("config"), "kein Ordner");
         // The parent path is a plain file, so the store's file cannot exist or be made; no start
         // report is expected, only a failing save.
         return dir.filePath("config/prefs.ini");
     },
     nullptr, false},
};

} // namespace

TEST(DamagedPreferences, StartOnDefaultsSaysWhyAndSaveReportsOnlyRealFailures)
{
    for (const DamagedStore& c : kDamagedStores) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = c.prepare(dir);
        ManagerState state;
        // Both are set away from the defaults, so the checks below see what the load put in.
        state.WarningsEnabled = false;
        state.PortId = 42;
        {
            // The store lives in this block so it is destroyed, and any pending write flushed,
            // before the file is read again.
            QSettings store(path, QSettings::IniFormat);
            const LoadedPreferences loaded = LoadPreferences(store, state);
            EXPECT_FALSE(state.AdminMode);
            EXPECT_TRUE(state.WarningsEnabled) << "the defaults stand in";
            if (c.startLine) {
                ASSERT_EQ(loaded.problems.size(), 1) << loaded.problems.join('\n').toStdString();
                EXPECT_TRUE(loaded.problems[0].contains(c.startLine)) << loaded.problems[0].toStdString();
                EXPECT_TRUE(loaded.problems[0].contains(path)) << loaded.problems[0].toStdString();
            } else {
                EXPECT_TRUE(loaded.problems.isEmpty()) << loaded.problems.join('\n').toStdString();
            }
            // Set again before the save, since the load may have replaced it; a reread of 42 then
            // shows the save arrived.
            state.PortId = 42;
            EXPECT_EQ(SavePreferences(store, state, "ID.txt"), c.saveArrives);
        }
        QSettings reread(path, QSettings::IniFormat);
        EXPECT_EQ(reread.value("ComPort").toUInt() == 42, c.saveArrives);
    }
}

TEST(DamagedPreferences, SaveIntoAReadOnlyFolderFails)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("prefs.ini");
    WriteFile(path, "[General]\nWarning=0\n");
    // The owner may list and enter the folder but not create files in it.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    // A file can still be made when this user is not held to folder permissions; write access is
    // then restored for cleanup and the test skipped.
    if (QFile probe(dir.filePath("probe")); probe.open(QIODevice::WriteOnly)) {
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        GTEST_SKIP() << "this user writes into read-only folders (root)";
    }
    ManagerState state;
    {
        QSettings store(path, QSettings::IniFormat);
        EXPECT_TRUE(LoadPreferences(store, state).problems.isEmpty());
        EXPECT_FALSE(state.WarningsEnabled);
        EXPECT_FALSE(SavePreferences(store, state, "ID.txt"));
    }
    // Restores write access so the temporary folder can be removed.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A link to a device is a usual way to keep nothing; the toolkit's store would
// rename a regular file over the device. The node is the test's own: run as
// root, the old code replaced the machine's /dev/null.
TEST(DamagedPreferences, StoreLinkedToADeviceIsLeftAlone)
{
    QTemporaryDir dir;
    const QString device = dir.filePath("null");
    // Makes a character device node inside the temporary folder; creating one needs privileges, so
    // without them the test is skipped.
    if (::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        GTEST_SKIP() << "device nodes need root";
    const QString path = dir.filePath("prefs.ini");
    // The store's path is a symbolic link to that node.
    ASSERT_TRUE(QFile::link(device, path));
    ManagerState state;
    state.PortId = 42;
    {
        QSettings store(path, QSettings::IniFormat);
        LoadPreferences(store, state);
        EXPECT_FALSE(SavePreferences(store, state, "ID.txt"));
    }
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(device).constData(), &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode)) << "still the device";
    EXPECT_TRUE(QFileInfo(path).isSymLink());
}
