// The firmware update through the main window, against the simulated sensor
// in virtual time.
#include "core/firmware/FirmwareFiles.h"

#include "core/firmware/FirmwareFileName.h"
#include "support/EventProbes.h"
#include "support/MainWindowHarness.h"
#include "window/EepromWindow.h"
#include "window/form/Colors.h"

#include <QApplication>
#include <QEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include <sys/stat.h>

using namespace kuvot;
using namespace kuvot::test;
using namespace std::chrono_literals;

namespace {

// The consent question word for word; the tests compare the list of shown questions against it
// exactly.
const QString kConsent = "ACHTUNG:\nDas Update wird auf eigene Gefahr durchgeführt.\n\nWird ein laufendes Update "
                         "unterbrochen,\nso ist das Gerät nicht mehr funktionsfähig!\n\nIch erkläre mich damit "
                         "einverstanden.\n";
// The two log lines of a finished flash, in this order.
const QStringList kSucceeded{"Programmierung erfolgreich!", "Bitte neu verbinden!"};
// The progress label alternates between these two colours from block to block.
const QColor kLime{0, 255, 0};
const QColor kYellow{255, 255, 0};

// Eight blocks of seeded data.
const Bytes kProgram = RandomBytes(41, 8 * 64);

// The Base role is the log's background: yellow while flashing, the application palette's default
// once restored.
QColor MemoBackground(Ui::MainWindow& ui)
{
    return ui.Memo1->palette().color(QPalette::Base);
}

// A connected sensor in administrator mode, so that the update group shows.
struct UpdateWindow {
    // The Admin setting must be in place before openConnected builds the window. The program is
    // written into a file whose name carries the family word, so it passes the name check.
    UpdateWindow()
    {
        h.settings().setValue("Admin", 1);
        h.openConnected();
        program = files.objcopy("KUVOT_V24.hex", kProgram);
    }
    // Yes to the question, then the given file in the dialog.
    void clickWith(const QString& path)
    {
        h.prompts.answerNext(true);
        h.prompts.nextFileName(path);
        click();
    }
    void click() { QTest::mouseClick(h.ui().bbUpdate, Qt::LeftButton); }
    // The image the sensor's flash must hold after a full run of kProgram.
    Bytes flashed() { return FlashedImage(0, kProgram); }

    MainWindowHarness h;
    FirmwareFiles files;
    QString program;
};

// Checks the idle look after a run or an abort: window and update button enabled, warning label
// hidden, logo shown, and the log background back to the default. The `what` argument names the
// case in failure messages.
void ExpectRestored(UpdateWindow& u, const std::string& what)
{
    EXPECT_TRUE(u.h.window().isEnabled()) << what;
    EXPECT_TRUE(u.h.ui().bbUpdate->isEnabled()) << what;
    EXPECT_TRUE(u.h.ui().lblUpdate->isHidden()) << what;
    EXPECT_FALSE(u.h.ui().Image3->isHidden()) << what;
    EXPECT_EQ(MemoBackground(u.h.ui()), QApplication::palette(u.h.ui().Memo1).color(QPalette::Base)) << what;
}

} // namespace

// Both the family word and the ".hex" ending must sit in the last path part, in any letter case. A
// word found only in a folder, a word split by a dot, a later suffix, a missing ending or a
// trailing slash all fail.
TEST(UpdateFileName, OnlyFirmwareOfTheFamilyPasses)
{
    const struct {
        const char* path;
        bool passes;
    } cases[] = {
        {"/data/kuvo_v12.HEX", true},       {"/data/KUVO/firmware.hex", false}, {"/data/kuvot_2.hex", true},
        {"/data/KUVO.hex.bak", false},      {"/data/KUVOT", false},             {"/data/KUV.O.hex", false},
        {"/data/xkuvox.Hex", true},         {"/data/KUVOT.hex/", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsFirmwareFileName(c.path), c.passes) << c.path;
}

TEST(Update, FlashesTheSensorWhileTheWindowShowsProgress)
{
    UpdateWindow u;
    Ui::MainWindow& ui = u.h.ui();
    ASSERT_EQ(Background(*ui.gbDongle), StatusColor::Green) << "connected";
    // Opened before: a child of the main window, so disabled with it, though
    // the run lets pending events through.
    auto* eeprom = new EepromWindow(u.h.window());
    eeprom->show();
    // Maps each progress-bar value to the label colour seen while the bar stood there.
    std::map<int, QColor> flashAtBlock;
    PaintCounter labelPaints;
    ui.lblUpdate->installEventFilter(&labelPaints);
    bool busyLook = true;
    bool sawBlocks = false;
    // The idle hook runs while the update lets events through. It only records once the bar is
    // shown, so visits before the blocks start don't count.
    u.h.onIdle([&] {
        if (ui.pbAktiv->isHidden())
            return;
        sawBlocks = true;
        flashAtBlock[ui.pbAktiv->value()] = ui.lblUpdate->palette().color(QPalette::Window);
        // Stays true only if every visit during the blocks saw all of these together; one miss
        // turns it false for good.
        busyLook = busyLook && !u.h.window().isEnabled() && !eeprom->isEnabled() && !ui.lblUpdate->isHidden()
            && ui.Image3->isHidden()
            && MemoBackground(ui) == kYellow && ui.pbAktiv->maximum() == 8
            && ui.pbAktiv->palette().color(QPalette::Highlight) == QColor(Qt::red);
    });

    u.clickWith(u.program);

    EXPECT_EQ(u.h.prompts.questions, QStringList({kConsent}));
    ASSERT_EQ(u.h.prompts.fileDialogs.size(), 1);
    EXPECT_EQ(u.h.prompts.fileDialogs[0].front(), "code (*.hex)");
    ASSERT_TRUE(sawBlocks);
    EXPECT_TRUE(busyLook) << "disabled windows, warning label over the logo, yellow log, red bar";
    ASSERT_EQ(flashAtBlock.size(), 8u) << "the bar stood at every block";
    for (const auto& [block, colour] : flashAtBlock)
        EXPECT_EQ(colour, block % 2 ? kLime : kYellow) << "block " << block;
    // At least one paint per block, so the colour change reached the screen and not just the
    // palette.
    EXPECT_GE(labelPaints.paints, 8) << "the flashing label was painted block by block";

    EXPECT_EQ(u.h.sensor().flash(), u.flashed());
    EXPECT_EQ(u.h.sensor().mode(), sim::SensorMode::Operating);
    EXPECT_EQ(u.h.logLines(), kSucceeded);
    ExpectRestored(u, "after the run");
    EXPECT_TRUE(eeprom->isEnabled());
    EXPECT_EQ(Background(*ui.gbDongle), QApplication::palette(ui.gbDongle).color(QPalette::Window))
        << "the adapter group in its button face again: connect anew";
    EXPECT_TRUE(ui.pbAktiv->isHidden());
    for (QWidget* button : {(QWidget*)ui.bbRead, (QWidget*)ui.bbReadVersion, (QWidget*)ui.sbAbfrage,
                            (QWidget*)ui.bbSend, (QWidget*)ui.bbSendID})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString() << ": connect again first";
    // The link handle is set and the adapter reopened, yet the device buttons above stay disabled
    // until a new connect.
    EXPECT_NE(u.h.window().state().LinkHandle, 0u);
    EXPECT_TRUE(u.h.driver.adapter(0).isOpen()) << "the shared adapter is open again";

    // On the wire: the update-mode command, a pause while the sensor jumps
    // into its bootloader, then the dialogue.
    const Bytes sent = u.h.sentBytes();
    // The wire log opens with 0xEA 0xFF 0xE9, then 0xB5 after the pause, and ends with 0xFF 0xFF.
    ASSERT_GE(sent.size(), 4u);
    EXPECT_EQ(Bytes(sent.begin(), sent.begin() + 4), (Bytes{0xEA, 0xFF, 0xE9, 0xB5}));
    EXPECT_EQ(Bytes(sent.end() - 2, sent.end()), (Bytes{0xFF, 0xFF}));
    const auto connectByte = std::find_if(u.h.driver.adapter(0).line().log().begin(),
                                          u.h.driver.adapter(0).line().log().end(),
                                          [](const sim::WireByte& b) { return b.value == 0xB5; });
    // The gap between the end of the last answer and the first 0xB5 must cover both pauses, at
    // least 150 + 333 = 483 ms.
    EXPECT_GE(connectByte->start - u.h.lastAnswerEndBefore(connectByte->start), 150ms + 333ms)
        << "the close's settling pause and the jump into the bootloader";
}

TEST(Update, CloseRequestDuringTheRunWaitsForItsEnd)
{
    UpdateWindow u;
    bool requested = false;
    bool openDuringRun = false;
    u.h.onIdle([&] {
        // Fires once, when the bar first stands at block 2.
        if (requested || u.h.ui().pbAktiv->value() != 2)
            return;
        requested = true;
        u.h.window().close();
        // The window is still visible right after close(), so the close waits for the run to
        // finish.
        openDuringRun = u.h.window().isVisible();
    });

    u.clickWith(u.program);

    ASSERT_TRUE(requested);
    EXPECT_TRUE(openDuringRun);
    EXPECT_EQ(u.h.sensor().flash(), u.flashed()) << "the run went to its end";
    EXPECT_EQ(u.h.sensor().mode(), sim::SensorMode::Operating);
    EXPECT_FALSE(u.h.window().isVisible()) << "then the window closed";
    // Once the deferred close goes through, the adapter is closed as well.
    EXPECT_FALSE(u.h.driver.adapter(0).isOpen());
}

TEST(Update, TraceShowsTheAnswerToTheUpdateModeCommand)
{
    UpdateWindow u;
    // With the trace on, each read is logged. The first line shows 234, which is 0xEA, the first
    // byte sent, and 1, ahead of the confirmation.
    u.h.window().state().DebugTrace = true;
    QStringList logAtFirstBlock;
    u.h.onIdle([&] {
        // Takes the log once, at the first idle visit where the bar is shown, before block lines
        // could follow.
        if (logAtFirstBlock.isEmpty() && !u.h.ui().pbAktiv->isHidden())
            logAtFirstBlock = u.h.logLines();
    });

    u.clickWith(u.program);

    ASSERT_GE(logAtFirstBlock.size(), 2);
    EXPECT_EQ(logAtFirstBlock.mid(0, 2), QStringList({"Read: 234, 1", "Updatemodus eingeschaltet!"}));
}

TEST(Update, NothingReachesTheSensorUnlessTheFileCanBeFlashed)
{
    // Each case gives how many questions and file dialogs the person sees, how to arrange the file
    // (returning its path or empty), and the log expected for that path.
    const struct {
        const char* what;
        int questions, dialogs; // shown to the person
        std::function<QString(UpdateWindow&)> arrange; // the file chosen, or empty for none
        std::function<QStringList(const QString&)> log;
    } cases[] = {
        {"question answered No", 1, 0,
         [](UpdateWindow& u) {
             // Answering No ends the click before the dialog, hence zero dialogs.
             u.h.prompts.answerNext(false);
             return QString();
         },
         [](const QString&) { return QStringList(); }},
        {"dialog cancelled, warnings off", 0, 1,
         [](UpdateWindow& u) {
             // With warnings off, no question is asked and the dialog opens at once. No file name
             // is queued, so the dialog returns none.
             u.h.window().state().WarningsEnabled = false;
             return QString();
         },
         [](const QString&) { return QStringList(); }},
        {"name without the family word", 1, 1,
         [](UpdateWindow& u) { return u.files.objcopy("firmware.hex", kProgram); },
         [](const QString&) {
             // The name is checked before anything is opened, so, unlike the cases below, the path
             // is not logged first.
             return QStringList({"Fehler: Falsche Datei!!!", "Der Dateiname muss \"KUVO\" enthalten und auf \".hex\" enden."});
         }},
        {"file missing", 1, 1, [](UpdateWindow& u) { return u.files.qpath("kuvot_gone.hex"); },
         [](const QString& path) {
             return QStringList({path, "Fehler: kann Datei nicht öffnen",
                                 "Die Datei \"" + path + "\" kann nicht gelesen werden: die Datei oder ihr Ordner existiert nicht."});
         }},
        {"a folder of that name", 1, 1,
         [](UpdateWindow& u) {
             // A directory with a firmware-like name passes the name check and must be refused as
             // a folder.
             std::filesystem::create_directory(u.files.path("KUVOT_dir.hex"));
             return u.files.qpath("KUVOT_dir.hex");
         },
         [](const QString& path) {
             return QStringList({path, "Fehler: kann Datei nicht öffnen",
                                 "Die Datei \"" + path + "\" kann nicht gelesen werden: das ist ein Ordner."});
         }},
        {"a FIFO of that name, which would block the open", 1, 1,
         [](UpdateWindow& u) {
             ::mkfifo(u.files.path("KUVOT_pipe.hex").c_str(), 0600);
             // Opening a FIFO for reading would wait for a writer, so it must be refused by its
             // file type without being opened.
             return u.files.qpath("KUVOT_pipe.hex");
         },
         [](const QString& path) {
             return QStringList({path, "Fehler: kann Datei nicht öffnen",
                                 "Die Datei \"" + path
                                     + "\" kann nicht gelesen werden: das ist keine gewöhnliche Datei (Gerät, FIFO oder Socket)."});
         }},
        {"not Intel HEX", 1, 1,
         [](UpdateWindow& u) {
             u.files.write("kuvot_text.hex", "KUVOT firmware notes\n");
             return u.files.qpath("kuvot_text.hex");
         },
         [](const QString& path) {
             return QStringList(
                 {path, "Fehler: Datei " + path + " ist kein gueltges Hex-File", "Zeile 1: hex2bin error: bad record format"});
         }},
        {"no data for the program", 1, 1,
         [](UpdateWindow& u) {
             // Two bytes at 0x3A00, the bootloader start named in the next case, leave the program
             // area without data.
             u.files.write("kuvot_upper.hex", HexRecord(0x3A00, {1, 2}) + kEndOfFileRecord);
             return u.files.qpath("kuvot_upper.hex");
         },
         [](const QString& path) {
             return QStringList({path, "Fehler: Die Datei enthält keine Daten für den Programmbereich"});
         }},
        {"record running into the bootloader area", 1, 1,
         [](UpdateWindow& u) {
             // Sixteen bytes from 0x39F1 cover 0x39F1 to 0x3A00, so the last one lands on the
             // bootloader's first address.
             u.files.write("kuvot_across.hex", HexRecord(0x39F1, Bytes(16, 1)) + kEndOfFileRecord);
             return u.files.qpath("kuvot_across.hex");
         },
         [](const QString& path) {
             return QStringList(
                 {path, "Fehler: Der Datensatz bei Adresse 0x39F1 reicht in den Bootloader-Bereich ab 0x3A00"});
         }},
        {"adapter cannot be opened", 1, 1,
         [](UpdateWindow& u) {
             // The link is dropped and reopening fails, so only the chosen path gets logged.
             u.h.window().state().LinkHandle = 0;
             u.h.driver.adapter(0).openFails = true;
             u.h.driver.adapter(0).setOpen(false);
             return u.program;
         },
         [](const QString& path) { return QStringList({path}); }},
    };
    for (const auto& c : cases) {
        UpdateWindow u;
        const QString path = c.arrange(u);
        // A file is queued only for cases that chose one; the No case queues its own answer inside
        // arrange.
        if (!path.isEmpty()) {
            u.h.prompts.answerNext(true);
            u.h.prompts.nextFileName(path);
        }
        // Kept so the test can check that a refused file leaves the link as it found it.
        const FtHandle link = u.h.window().state().LinkHandle;

        u.click();

        EXPECT_EQ(u.h.prompts.questions.size(), c.questions) << c.what;
        EXPECT_EQ(u.h.prompts.fileDialogs.size(), c.dialogs) << c.what;
        EXPECT_EQ(u.h.logLines(), c.log(path)) << c.what;
        // Nothing was sent and the sensor stays in setup mode, so no refused file ever touched it.
        EXPECT_TRUE(u.h.sentBytes().empty()) << c.what;
        EXPECT_EQ(u.h.sensor().mode(), sim::SensorMode::Setup) << c.what;
        EXPECT_EQ(u.h.window().state().LinkHandle, link) << c.what;
        EXPECT_TRUE(u.h.ui().bbRead->isEnabled()) << c.what;
        ExpectRestored(u, c.what);
    }
}

TEST(Update, DriverFailureAtTheUpdateModeAnswerRestoresTheWindow)
{
    UpdateWindow u;
    // Unplugged before the click, so the driver fails when the update-mode answer is awaited. The
    // log stops after the path and the switching line.
    u.h.driver.adapter(0).unplug();
    const FtHandle link = u.h.window().state().LinkHandle;

    u.clickWith(u.program);

    EXPECT_EQ(u.h.logLines(), QStringList({u.program, "-> schalte Gerät in den Updatemodus !"}));
    EXPECT_EQ(u.h.window().state().LinkHandle, link) << "the adapter stays as it was";
    EXPECT_TRUE(u.h.ui().bbRead->isEnabled());
    ExpectRestored(u, "driver failure");
}

TEST(Update, SecondUpdateRecoversASensorLeftInItsBootloader)
{
    const struct {
        const char* what;
        // atBlock3 breaks the run when the bar reaches block 3; afterwards brings the adapter or
        // the sensor back before the retry.
        std::function<void(UpdateWindow&)> atBlock3;
        std::function<void(UpdateWindow&)> afterwards;
    } cases[] = {
        {"unknown block answer",
         [](UpdateWindow& u) { u.h.sensor().faults().blocks[4] = {.answer = 0x42, .times = 1}; },
         [](UpdateWindow&) {}},
        {"adapter pulled out", [](UpdateWindow& u) { u.h.driver.adapter(0).unplug(); },
         [](UpdateWindow& u) {
             u.h.driver.adapter(0).plugIn();
             u.h.clock.pause(300); // powered again, the sensor starts
         }},
    };
    for (const auto& c : cases) {
        UpdateWindow u;
        bool broken = false;
        // Breaks the run once, the first time the bar is shown at block 3.
        u.h.onIdle([&] {
            if (!broken && !u.h.ui().pbAktiv->isHidden() && u.h.ui().pbAktiv->value() == 3) {
                broken = true;
                c.atBlock3(u);
            }
        });
        u.clickWith(u.program);
        // The hook is replaced with an empty one, so the second run meets no hook at all.
        u.h.onIdle([] {});
        c.afterwards(u);

        ASSERT_TRUE(broken) << c.what;
        EXPECT_EQ(u.h.logLines().back(), "Fehler: Unbekannte Blockantwort") << c.what;
        // The sensor is stranded in its bootloader, and the bar keeps the block it reached, while
        // the rest of the window is restored.
        EXPECT_EQ(u.h.sensor().mode(), sim::SensorMode::Bootloader) << c.what;
        EXPECT_FALSE(u.h.ui().pbAktiv->isHidden()) << c.what << ": the bar stays at the block reached";
        ExpectRestored(u, c.what);

        // The same click with the same file must now bring the sensor from its bootloader to a
        // complete flash.
        u.clickWith(u.program);

        EXPECT_EQ(u.h.logLines(), kSucceeded) << c.what;
        EXPECT_EQ(u.h.sensor().flash(), u.flashed()) << c.what;
        EXPECT_EQ(u.h.sensor().mode(), sim::SensorMode::Operating) << c.what;
        EXPECT_NE(u.h.window().state().LinkHandle, 0u) << c.what;
    }
}
