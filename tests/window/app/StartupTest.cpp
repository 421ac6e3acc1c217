/*
 * Tests the manager's start and close, either through MainWindowHarness or by running the program
 * itself with QProcess. The harness opens the window over a settings store, prompts that record
 * errors, and a driver with test adapters. The in-process tests check the window's size, flags and
 * shown widgets, the preferences applied at start and written at close, and the log and error
 * texts for damaged preferences. The process runs point XDG_CONFIG_HOME at a temporary folder and
 * check exit codes, standard error and the files left behind.
 */
#include "support/MainWindowHarness.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/file.h>
#include <unistd.h>

using namespace kuvot;
using namespace kuvot::test;

namespace {

// Looks up a child widget by object name, as the checks over the admin-only widgets need.
QWidget* Find(MainWindow& window, const char* name)
{
    return window.findChild<QWidget*>(QString::fromLatin1(name));
}

} // namespace

TEST(Startup, FirstStartOpensNarrowWithDefaults)
{
    MainWindowHarness h;
    MainWindow& w = h.open();
    // Without a stored Admin the window opens at the narrow width; the admin start below opens at
    // 1089.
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
    // Stored parameter bytes reach the controls: 47 sets udSteigungMin's position, and its text
    // field is expected to show 89.
    h.settings().setValue("Setup15", 47);
    // 9 is beyond what the slider takes: 6 is shown and also written back into the image byte.
    h.settings().setValue("Setup8", 9);
    h.settings().setValue("edPfadID", "/srv/ids.json");
    MainWindow& w = h.open();
    EXPECT_EQ(w.width(), 1089);
    EXPECT_FALSE(w.state().WarningsEnabled);
    for (const char* name : {"gbRef", "gbSetup", "gbLevel", "gbLevelDyn", "gbPoti", "gbUpdate", "gbID", "bInfo",
                             "bMess", "bbLevel0", "bbLevel1", "lblTypID"})
        EXPECT_FALSE(Find(w, name)->isHidden()) << name;
    EXPECT_EQ(h.ui().udSteigungMin->position(), 47) << "the window opens with the stored parameters";
    EXPECT_EQ(h.ui().edSteigungMin->text(), "89");
    EXPECT_EQ(h.ui().tbZyklen->value(), 6);
    EXPECT_EQ(w.state().DeviceImage[8], 6) << "the cycle exponent is clamped in the image too";
    EXPECT_EQ(h.ui().edPfadID->text(), "/srv/ids.json");
}

TEST(Startup, UnusableStoredValueStillStartsAndSaysSo)
{
    MainWindowHarness h;
    // A port id that is not a number: the start goes on and the log names the key exactly once.
    h.settings().setValue("ComPort", "COM3");
    MainWindow& w = h.open();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(h.logLines().filter("ComPort").size() == 1) << h.logLines().join('\n').toStdString();
}

TEST(Startup, IdEditTakesDigitsOnly)
{
    MainWindowHarness h;
    h.open();
    QLineEdit* edID = h.ui().edID;
    edID->clear();
    // Only digits get through: "1a2-3" leaves "123".
    QTest::keyClicks(edID, "1a2-3");
    EXPECT_EQ(edID->text(), "123");
}

TEST(Startup, DoubleClickClearsTheLog)
{
    MainWindowHarness h;
    h.open();
    ASSERT_FALSE(h.logLines().isEmpty());
    // The click goes to the viewport, which receives the mouse events of a scroll area.
    QTest::mouseDClick(h.ui().Memo1->viewport(), Qt::LeftButton);
    EXPECT_TRUE(h.logLines().isEmpty());
}

TEST(Startup, CloseStoresThePreferencesAndClosesTheLink)
{
    MainWindowHarness h;
    // One adapter before the window opens, so it sits at list index 0.
    h.addAdapter();
    MainWindow& w = h.open();
    // Cleared first, so a non-zero handle after the click shows the click opened the link.
    w.state().LinkHandle = 0;
    h.ui().bbConnect->click(); // opens the link
    ASSERT_NE(w.state().LinkHandle, 0u);
    // The first potentiometer's position is expected in Setup19 after the close.
    h.ui().udPoti1->setPosition(77);
    w.close();
    EXPECT_EQ(w.state().LinkHandle, 0u);
    EXPECT_FALSE(h.driver.adapter(0).isOpen());
    EXPECT_EQ(h.settings().value("ComPort").toUInt(), h.driver.adapter(0).portId());
    EXPECT_EQ(h.settings().value("ComPortIndex").toInt(), 0);
    EXPECT_EQ(h.settings().value("Setup19").toInt(), 77);
    // The close writes no Admin key, so admin mode is never stored by it.
    EXPECT_FALSE(h.settings().contains("Admin"));
}

TEST(Startup, CloseWithoutAdaptersStoresNoListPosition)
{
    MainWindowHarness h;
    MainWindow& w = h.open();
    w.close();
    // With no adapter there is no list position, so -1 is stored, and the port id keeps its
    // default 1.
    EXPECT_EQ(h.settings().value("ComPortIndex").toInt(), -1);
    EXPECT_EQ(h.settings().value("ComPort").toUInt(), 1u);
}

namespace {

void WriteFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// The length 16 is given so the bytes after the embedded zero bytes are kept.
const QByteArray kGarbage("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
const QString kSaveFailed = "Die Einstellungen konnten nicht gespeichert werden.";

} // namespace

TEST(Startup, DamagedPreferencesAreNamedInTheLogAndTheCloseStillSaves)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("prefs.ini");
    WriteFile(path, kGarbage);
    MainWindowHarness h;
    h.useSettingsFile(path);
    MainWindow& w = h.open();
    EXPECT_EQ(h.logLines().filter("beschädigt").size(), 1) << h.logLines().join('\n').toStdString();
    w.close();
    EXPECT_TRUE(h.prompts.errors.isEmpty()) << h.prompts.errors.join('\n').toStdString();
    // The close replaced the garbage: the file now reads as settings, with -1 for no adapter.
    EXPECT_EQ(QSettings(path, QSettings::IniFormat).value("ComPortIndex").toInt(), -1);
}

TEST(Startup, CloseSaysSoWhenThePreferencesCannotBeWritten)
{
    QTemporaryDir dir;
    // config is a plain file, so the folder for prefs.ini cannot be made and the close must report
    // the one failure.
    WriteFile(dir.filePath("config"), "kein Ordner");
    MainWindowHarness h;
    h.useSettingsFile(dir.filePath("config/prefs.ini"));
    h.open().close();
    EXPECT_EQ(h.prompts.errors, QStringList{kSaveFailed});
}

// The program itself, told to quit once shown, with its preferences folder
// (XDG_CONFIG_HOME) damaged: nothing may wait for a person.
TEST(Startup, QuitWhenShownEndsWhateverThePreferences)
{
    struct Case {
        const char* what;
        void (*damage)(const QString& configHome);
        bool saveFails;
    };
    // Garbage in the preferences file still allows a save; a plain file where the folder should be
    // makes the save fail.
    const Case cases[] = {
        {"garbage", [](const QString& home) {
             QDir(home).mkpath("Korvendal");
             WriteFile(home + "/Korvendal/KUVOT Simulator.conf", kGarbage);
         }, false},
        {"the folder is a plain file", [](const QString& home) { WriteFile(home + "/Korvendal", "kein Ordner"); },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir home;
        c.damage(home.path());
        QProcess manager;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", home.path());
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        manager.setProcessEnvironment(environment);
        manager.start(KUVOT_MANAGER_PATH, {"--simulator", "--quit-when-shown"});
        const bool ended = manager.waitForFinished(60000);
        // Killed before the assertion returns, so no child outlives the test.
        if (!ended)
            manager.kill();
        ASSERT_TRUE(ended) << "the program waited for a person";
        // Both cases end with status 0: a failed save is reported on standard error but does not
        // fail the run.
        EXPECT_EQ(manager.exitCode(), 0);
        const QString errors = QString::fromUtf8(manager.readAllStandardError());
        EXPECT_EQ(errors.contains(kSaveFailed), c.saveFails) << errors.toStdString();
    }
}

// The state folder is the simulated adapter: one program at a time, as the
// tool takes it; and a path that is no folder ends the start with its name
// instead of blocking on it.
TEST(Startup, StateFolderInUseOrNoFolderEndsTheStart)
{
    QTemporaryDir home;
    QTemporaryDir state;
    const QString fifo = state.filePath("pipe");
    // A named pipe inside the folder, whose path serves as the second case's path that is no
    // folder.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const int fd = ::open(QFile::encodeName(state.path()).constData(), O_RDONLY | O_DIRECTORY);
    // An exclusive lock on the folder stands for another program using it; non-blocking, so the
    // test fails instead of waiting if the lock is held already.
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    const struct {
        QString folder;
        const char* says;
    } cases[] = {{state.path(), "ist belegt"}, {fifo, "lässt sich nicht anlegen"}};
    for (const auto& c : cases) {
        QProcess manager;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", home.path());
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        manager.setProcessEnvironment(environment);
        manager.start(KUVOT_MANAGER_PATH, {"--simulator-state", c.folder, "--quit-when-shown"});
        const bool ended = manager.waitForFinished(60000);
        if (!ended)
            manager.kill();
        ASSERT_TRUE(ended) << c.says;
        EXPECT_EQ(manager.exitCode(), 1) << c.says;
        const QString errors = QString::fromUtf8(manager.readAllStandardError());
        // Both the reason and the path given must appear in the message.
        EXPECT_TRUE(errors.contains(QString::fromUtf8(c.says)) && errors.contains(c.folder)) << errors.toStdString();
    }
    ::close(fd);
    EXPECT_FALSE(QFile::exists(QDir(state.path()).filePath("eeprom.bin"))) << "nothing read or written";
}

TEST(Startup, WindowIsFixedInSizeWithoutMaximiseAndOpensCentred)
{
    MainWindowHarness h;
    MainWindow& w = h.open();
    const Qt::WindowFlags flags = w.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint)) << "without it the system adds the maximise button";
    // Equal minimum and maximum sizes keep the window at one size.
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    const QPoint offCentre = w.geometry().center() - w.screen()->availableGeometry().center();
    // Centred within one pixel, allowing for rounding when the size difference is odd.
    EXPECT_LE(offCentre.manhattanLength(), 1) << offCentre.x() << "," << offCentre.y();
}

namespace {

struct ManagerRun {
    // Stays -1 when the process crashed or was killed, since exitCode is read only after a normal
    // exit.
    int exitCode = -1;
    QString out;
    QString err;
};

// The program itself, in `folder` with its preferences under it; `display`
// false leaves it no display of any kind, so that only an answer given before
// the toolkit starts can come back at all.
ManagerRun RunManager(const QStringList& arguments, const QString& folder, bool display)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", folder + "/config");
    // The display variables are removed first, so without display the child has none left.
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(name);
    if (display)
        environment.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess manager;
    manager.setProcessEnvironment(environment);
    // Working in the temporary folder, anything the program creates by relative path lands where
    // the emptiness check looks.
    manager.setWorkingDirectory(folder);
    manager.start(KUVOT_MANAGER_PATH, arguments);
    if (!manager.waitForFinished(60000))
        manager.kill();
    ManagerRun run;
    if (manager.exitStatus() == QProcess::NormalExit)
        run.exitCode = manager.exitCode();
    run.out = QString::fromUtf8(manager.readAllStandardOutput());
    run.err = QString::fromUtf8(manager.readAllStandardError());
    return run;
}

} // namespace

// Help, version and a wrong line are answered before the toolkit starts: no
// display needed, and nothing created (no window, no preferences, no folder
// named after an option).
TEST(Startup, CommandLineIsAnsweredBeforeAnythingStarts)
{
    struct Case {
        QStringList arguments;
        int exitCode;
        const char* out; // in standard output
        const char* err; // in standard error; null: it stays empty
    };
    // The same refusal for a missing value, an option taken as the value, and an empty value.
    const char* const noFolder = "--simulator-state braucht den Ordner für den Zustand des Simulators.";
    const Case cases[] = {
        {{"--help"}, 0, "  --simulator-state DIR", nullptr},
        {{"--simulator", "-h"}, 0, "Aufruf: kuvot-manager [OPTIONEN]", nullptr},
        {{"--version"}, 0, "kuvot-manager 2.", nullptr},
        {{"--bogus"}, 2, "", "kuvot-manager: Unbekannte Option: --bogus\n\nAufruf: kuvot-manager"},
        {{"-x", "--simulator"}, 2, "", "Unbekannte Option: -x"},
        {{"--simulator-state", "--quit-when-shown"}, 2, "", noFolder},
        {{"--simulator", "--simulator-state"}, 2, "", noFolder},
        {{"--simulator-state="}, 2, "", noFolder},
        {{"--simulator=1"}, 2, "", "--simulator nimmt keinen Wert."},
        {{"--simulator", "state"}, 2, "", "Unerwartetes Argument: state"},
        {{"--", "--simulator"}, 2, "", "Unerwartetes Argument: --simulator"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        QTemporaryDir folder;
        const ManagerRun run = RunManager(c.arguments, folder.path(), false);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
        // Cases that expect nothing on standard output give an empty text, which any output
        // contains.
        EXPECT_TRUE(run.out.contains(c.out)) << run.out.toStdString();
        if (c.err)
            EXPECT_TRUE(run.err.contains(c.err)) << run.err.toStdString();
        else
            EXPECT_EQ(run.err, "");
        // Hidden entries are listed too, so even a config folder would fail the check.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{});
    }
}

// The simulated sensor's folder: made and filled at the start; a file in it
// that is not the sensor's memory stops the start with status 1 and stays.
TEST(Startup, SimulatorStateFolderIsKeptOrRefused)
{
    QTemporaryDir folder;
    const QString state = folder.filePath("sensor");
    // A first start creates the folder and a 256-byte memory file in it.
    ManagerRun run = RunManager({"--simulator-state", state, "--quit-when-shown"}, folder.path(), true);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(QFileInfo(state + "/eeprom.bin").size(), 256);

    // Replaces the memory with 7 bytes, too short to be the sensor's memory.
    WriteFile(state + "/eeprom.bin", "zu kurz");
    // The option's = form, after another option, names the same folder.
    run = RunManager({"--quit-when-shown", "--simulator-state=" + state}, folder.path(), true);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("eeprom.bin")) << run.err.toStdString();
    // The short file is left as it was, 7 bytes, not replaced.
    EXPECT_EQ(QFileInfo(state + "/eeprom.bin").size(), 7);
}
