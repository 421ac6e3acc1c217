// Keywords typed into the log, and the logo.
#include "support/MainWindowHarness.h"
#include "window/EepromWindow.h"

#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace kuvot;
using namespace kuvot::test;

namespace {

// These controls are shown in admin mode and hidden otherwise.
const char* const kTenAdminControls[] = {"gbRef", "gbSetup", "gbLevel", "gbLevelDyn", "gbPoti",
                                         "gbUpdate", "gbID", "bInfo", "bMess", "lblTypID"};

// findChild is dereferenced at once, so every name passed here must exist in the window.
bool Shown(MainWindow& w, const char* name)
{
    return !w.findChild<QWidget*>(QString::fromLatin1(name))->isHidden();
}

struct CommandCase {
    const char* name;
    bool adminAtStart;
    const char* logText; // in the log before the key goes down
    // The expected message replaces the whole log; the Return key's newline follows it.
    const char* message; // the only line afterwards; null: the log is left as it was
    bool warnings;
    bool admin;
    bool trace;
    // The expected text of the "Warning" setting. When storedAdmin is null, "Admin" keeps its
    // start value.
    const char* storedWarning; // null: not written
    const char* storedAdmin;
};

// This lets gtest print each parameter by its case name.
void PrintTo(const CommandCase& c, std::ostream* os)
{
    *os << c.name;
}

class HiddenCommand : public ::testing::TestWithParam<CommandCase> {};

TEST_P(HiddenCommand, OneKeyRunsTheScanOnTheLogAsItWas)
{
    const CommandCase& c = GetParam();
    MainWindowHarness h;
    h.settings().setValue("Admin", c.adminAtStart ? 1 : 0);
    MainWindow& w = h.open();
    QPlainTextEdit* memo = h.ui().Memo1;
    memo->setPlainText(QString::fromUtf8(c.logText));
    memo->moveCursor(QTextCursor::End);

    // The scan runs on the log as it was when the key went down, before the key's own newline is
    // added.
    QTest::keyClick(memo, Qt::Key_Return);

    // The key goes on into the log after the scan.
    const QString expectedLog = (c.message ? QString::fromUtf8(c.message) : QString::fromUtf8(c.logText)) + "\n";
    EXPECT_EQ(memo->toPlainText(), expectedLog);
    EXPECT_EQ(w.state().WarningsEnabled, c.warnings);
    EXPECT_EQ(w.state().AdminMode, c.admin);
    EXPECT_EQ(w.state().DebugTrace, c.trace);
    EXPECT_EQ(h.settings().value("Warning").toString(), c.storedWarning ? c.storedWarning : "");
    // If "Admin" is not written it stays "1" or "0" from the start; otherwise it holds the written
    // value.
    EXPECT_EQ(h.settings().value("Admin").toString(), c.adminAtStart && !c.storedAdmin ? "1"
                                                      : c.storedAdmin                  ? c.storedAdmin
                                                                                       : "0");
    // The window is 1089 pixels wide in admin mode and 864 otherwise.
    EXPECT_EQ(w.width(), c.admin ? 1089 : 864);
    // The ten controls are checked only in cases where the admin mode was written.
    if (c.storedAdmin) {
        for (const char* control : kTenAdminControls)
            EXPECT_EQ(Shown(w, control), c.admin) << control;
    }
    if (c.admin && !c.adminAtStart) {
        EXPECT_FALSE(Shown(w, "bbLevel0")) << "the calibration buttons stay as laid out";
        EXPECT_FALSE(Shown(w, "bbLevel1"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    WorkedCases, HiddenCommand,
    ::testing::Values(
        CommandCase{"AdminOn", false, "crest yes", "... wurde aktiviert !", true, true, false, nullptr, "1"},
        CommandCase{"AdminOffByAWordWithNo", true, "crest\nnothing", "... wurde deaktiviert !", true, false, false,
                    nullptr, "0"},
        CommandCase{"MixedCase", false, "PeBbLeS nO", "Warnhinweise wurden deaktiviert !", false, false, false, "0",
                    nullptr},
        CommandCase{"WarningsOffAndOnInOneKey", false, "no pebbles yes", "Warnhinweise wurden aktiviert !", true,
                    false, false, "1", nullptr},
        CommandCase{"KeywordInsideOtherWordsAndSystemText", false, "Gerät yesterday ausgelesen\nxpebblesx",
                    "Warnhinweise wurden aktiviert !", true, false, false, "1", nullptr},
        CommandCase{"KeywordWithoutYesOrNo", false, "crest pebbles", nullptr, true, false, false, nullptr, nullptr},
        CommandCase{"Trace", false, "lumen", "Datenausgabe wurde temporär aktiviert !", true, false, true, nullptr,
                    nullptr},
        CommandCase{"AllAtOnceLastMessageStays", false, "crest pebbles no lumen",
                    "Datenausgabe wurde temporär aktiviert !", false, false, true, "0", "0"},
        CommandCase{"NothingKnown", false, "yes no", nullptr, true, false, false, nullptr, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// The scan sees the text from before the current key, so the final letter only counts once another
// key, even Shift, is pressed.
TEST(HiddenCommands, TypedCommandWaitsForOneMoreKey)
{
    MainWindowHarness h;
    MainWindow& w = h.open();
    QPlainTextEdit* memo = h.ui().Memo1;
    memo->clear();
    QTest::keyClicks(memo, "crest yes");
    EXPECT_FALSE(w.state().AdminMode) << "the last letter is not yet in the snapshot";
    EXPECT_EQ(memo->toPlainText(), "crest yes");

    QTest::keyClick(memo, Qt::Key_Shift);
    EXPECT_TRUE(w.state().AdminMode) << "any key, a modifier too";
    EXPECT_EQ(memo->toPlainText(), "... wurde aktiviert !");
    EXPECT_EQ(w.width(), 1089);
}

// The second "lumen" is found again in the log and prints the same message. The space typed after
// it stays.
TEST(HiddenCommands, TraceTypedAgainOnlyRepeatsTheMessage)
{
    MainWindowHarness h;
    MainWindow& w = h.open();
    QPlainTextEdit* memo = h.ui().Memo1;
    memo->clear();
    QTest::keyClicks(memo, "lumen ");
    QTest::keyClicks(memo, "lumen ");
    EXPECT_TRUE(w.state().DebugTrace);
    EXPECT_EQ(memo->toPlainText(), "Datenausgabe wurde temporär aktiviert ! ");
}

// These keywords neither print a message nor clear the log, and they create the EEPROM window
// lazily.
TEST(HiddenCommands, UpdateGroupAndEepromWindowStayInTheLogAndRepeat)
{
    MainWindowHarness h;
    MainWindow& w = h.open();
    EXPECT_EQ(w.findChild<EepromWindow*>(), nullptr) << "made on first use";
    QPlainTextEdit* memo = h.ui().Memo1;
    memo->setPlainText("harbor tundra");
    memo->moveCursor(QTextCursor::End);

    QTest::keyClick(memo, Qt::Key_Return);
    EXPECT_TRUE(Shown(w, "gbUpdate"));
    EepromWindow* eeprom = w.findChild<EepromWindow*>();
    ASSERT_NE(eeprom, nullptr);
    EXPECT_TRUE(eeprom->isVisible());
    EXPECT_EQ(memo->toPlainText(), "harbor tundra\n") << "nothing printed, nothing cleared";
    EXPECT_FALSE(w.state().AdminMode);

    // Hiding the window and pressing any key runs the scan on the unchanged log again, which
    // reshows the same instance.
    eeprom->hide();
    QTest::keyClick(memo, Qt::Key_Space);
    EXPECT_EQ(w.findChildren<EepromWindow*>(), QList<EepromWindow*>{eeprom}) << "one window, shown again by every further key";
    EXPECT_TRUE(eeprom->isVisible());
    EXPECT_TRUE(w.isEnabled()) << "modeless: the main window stays usable";
}

// Each case fails to write one setting and then has "lumen" after it, to show that the scan stops
// there.
TEST(HiddenCommands, RefusedPreferenceWriteIsShownAndEndsTheScan)
{
    const struct Case {
        const char* typed;
        const char* setting;
    } cases[] = {{"pebbles no lumen", "Warning"}, {"crest yes lumen", "Admin"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        MainWindowHarness h;
        // A folder where the preferences file belongs: every write is refused.
        ASSERT_TRUE(QDir().mkpath(h.settings().fileName()));
        MainWindow& w = h.open();
        const int narrowWidth = w.width();
        QPlainTextEdit* memo = h.ui().Memo1;
        memo->setPlainText(c.typed);
        memo->moveCursor(QTextCursor::End);

        QTest::keyClick(memo, Qt::Key_Return);
        EXPECT_EQ(h.prompts.errors,
                  QStringList{QString("Die Einstellung \"%1\" konnte nicht gespeichert werden.").arg(c.setting)});
        // The modes follow what is stored, and the window what the modes say.
        EXPECT_TRUE(w.state().WarningsEnabled);
        EXPECT_FALSE(w.state().AdminMode);
        EXPECT_FALSE(Shown(w, "gbUpdate"));
        EXPECT_EQ(w.width(), narrowWidth);
        EXPECT_FALSE(w.state().DebugTrace) << "the steps after the failed write are skipped";
        // The failed write clears the log but prints no message, so only the key's newline is
        // left.
        EXPECT_EQ(memo->toPlainText(), "\n") << "no success line beside the refusal, only the key";
    }
}

TEST(HiddenCommands, LogoOpensTheMakersPage)
{
    MainWindowHarness h;
    h.open();
    // A click on the logo opens a web page through the prompts, and nothing is written to the log.
    QTest::mouseClick(h.ui().Image3, Qt::LeftButton);
    EXPECT_EQ(h.prompts.webPages, QStringList{"https://www.korvendal.de"});
    EXPECT_TRUE(h.logLines().filter("korvendal").isEmpty()) << "nothing is logged";
}

} // namespace
