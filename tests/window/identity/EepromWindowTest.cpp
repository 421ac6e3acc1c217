// The EEPROM service window's handlers, driven with the mouse and keyboard,
// against the simulated sensor in virtual time.
#include "support/EventProbes.h"
#include "support/FakeTranslator.h"
#include "support/MainWindowHarness.h"
#include "ui_EepromWindow.h"
#include "window/EepromWindow.h"
#include "window/form/Colors.h"
#include "window/form/UpDown.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace kuvot;
using namespace kuvot::test;
using namespace std::chrono_literals;

namespace {

// These German texts are expected word for word, and the translation test also uses them as
// catalogue keys.
const QString kQuestion = "ACHTUNG:\nSoll das EEprom an der angegebenen Adresse überschrieben werden?\n";
const QString kNoAnswer = "Keine oder falsche Antwort vom Gerät !!!";
// The read-all failure logs this line of 71 dashes before the failure message.
const QString kDashes(71, '-');

// The highest value is 253 for the write address and 255 for the data value and the end of a read
// range.
QString RangeError(int highest)
{
    return QString("FEHLER:\nDer eingetragene Wert ist falsch!\n\n(Bereich 0-%1)\n").arg(highest);
}

// The main window connected to the simulated sensor, and the service window
// beside it, shown as the log command shows it.
struct Service {
    MainWindowHarness h;
    // The service window is built after the harness has connected the main window to the simulated
    // sensor, and takes that main window as its parent.
    EepromWindow eeprom{h.openConnected()};
    // This refers to the service window's form and is valid only while eeprom lives.
    Ui::EepromWindow& ui = eeprom.form();

    Service() { eeprom.show(); }

    // Select-all plus backspace empties the field, so the keystrokes replace its text. Keys are
    // sent one by one, so the edit's own input handling applies.
    void type(QLineEdit* edit, const QString& text)
    {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    void click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }
    void clickUp(UpDown* spinner) { QTest::mouseClick(spinner->upButton(), Qt::LeftButton); }
    // The simulated EEPROM contents, indexed by cell address.
    sim::Cells& cells() { return h.sensor().cells(); }
};

} // namespace

TEST(EepromWrite, WritesTheTypedValueIntoTheTypedCellAfterTheQuestion)
{
    Service s;
    s.h.window().log().append("vorher");
    s.type(s.ui.edAdress, "253");
    s.type(s.ui.edData, "255");
    s.h.prompts.answerNext(true);
    bool disabledWhileSending = false;
    // The idle hook runs while the handler waits on the line, so it sees the button's state in the
    // middle of the send.
    s.h.onIdle([&] { disabledWhileSending = !s.ui.bWrite->isEnabled(); });

    s.click(s.ui.bWrite);

    EXPECT_EQ(s.h.prompts.questions, QStringList({kQuestion}));
    // A write is value, address, then the low byte of their sum: 0xFF + 0xFD = 0x1FC, so the third
    // byte is 0xFC.
    EXPECT_EQ(s.h.sentBytes(), (std::vector<std::uint8_t>{0xFF, 0xFD, 0xFC})) << "no read-back";
    EXPECT_EQ(s.cells()[253], 0xFF);
    EXPECT_EQ(s.h.logLines(), QStringList({"vorher"})) << "nothing logged";
    EXPECT_TRUE(disabledWhileSending);
    EXPECT_TRUE(s.ui.bWrite->isEnabled());
}

TEST(EepromWrite, QuestionIsAlwaysAskedAndOnlyYesWrites)
{
    for (const bool warnings : {true, false}) {
        for (const bool yes : {true, false}) {
            SCOPED_TRACE(testing::Message() << "warnings " << warnings << ", yes " << yes);
            Service s;
            // The warnings setting does not suppress the overwrite question.
            s.h.window().state().WarningsEnabled = warnings;
            // One up click takes the data from 0 to 1 at address 0, so the write is 1, 0 and the
            // sum byte 1.
            s.clickUp(s.ui.udData);
            s.h.prompts.answerNext(yes);
            s.click(s.ui.bWrite);
            EXPECT_EQ(s.h.prompts.questions, QStringList({kQuestion}));
            EXPECT_EQ(s.h.sentBytes(), (yes ? std::vector<std::uint8_t>{1, 0, 1} : std::vector<std::uint8_t>{}));
        }
    }
}

TEST(EepromWrite, NoTypedAddressReachesTheCommandAddresses)
{
    // Every text the address field accepts, from "" to "999".
    Service s;
    QStringList refused;
    int written = 0;
    // This covers 1 + 10 + 100 + 1000 = 1111 texts, including forms with leading zeros such as
    // "007", which must write to cell 7.
    for (int digits = 0; digits <= 3; ++digits) {
        const int count = digits == 0 ? 1 : (digits == 1 ? 10 : digits == 2 ? 100 : 1000);
        for (int n = 0; n < count; ++n) {
            const QString text = digits == 0 ? QString() : QString::number(n).rightJustified(digits, '0');
            s.type(s.ui.edAdress, text);
            s.h.prompts.answerNext(true);
            s.click(s.ui.bWrite);
            const std::vector<std::uint8_t> sent = s.h.sentBytes();
            // Clearing the wire keeps each pass to its own bytes.
            s.h.clearWire();
            if (sent.empty()) {
                refused << text;
                continue;
            }
            ++written;
            ASSERT_EQ(sent.size(), 3u) << text.toStdString();
            EXPECT_LE(sent[1], 253) << text.toStdString();
            EXPECT_EQ(sent[1], text.toInt()) << text.toStdString();
        }
    }
    // All one- and two-digit texts write; of the three-digit ones only 000 to 253 do, which is 254
    // texts.
    EXPECT_EQ(written, 10 + 100 + 254) << "one, two and three digits";
    EXPECT_EQ(refused.size(), 1111 - written);
    EXPECT_TRUE(refused.contains("254") && refused.contains("255") && refused.contains(""));
    // Each refused text raises exactly one range warning with a top of 253.
    EXPECT_EQ(s.h.prompts.warnings.count(RangeError(253)), refused.size());
    // The sensor is still in Setup mode, so no accepted address byte made it start a command.
    EXPECT_EQ(s.h.sensor().mode(), sim::SensorMode::Setup) << "no command started by accident";
}

TEST(EepromWrite, ArrowsStopAtTheLastCellAndAValueBeyondAByteIsRefused)
{
    Service s;
    s.type(s.ui.edAdress, "252");
    // The second up click from 252 stops at 253, the last writable cell.
    s.clickUp(s.ui.udAdress);
    s.clickUp(s.ui.udAdress);
    EXPECT_EQ(s.ui.edAdress->text(), "253");
    s.type(s.ui.edData, "256");
    s.h.prompts.answerNext(true);
    s.click(s.ui.bWrite);
    EXPECT_EQ(s.h.prompts.warnings, QStringList({RangeError(255)}));
    EXPECT_TRUE(s.h.sentBytes().empty());
}

TEST(EepromWindow, ArrowOnTheFirstCellSelectsThatCellAloneTypingDoesNot)
{
    Service s;
    s.type(s.ui.edAdrStart, "7");
    // Typing into the start field does not copy into the end field; only an arrow click on the
    // start field sets the end to the same cell.
    EXPECT_EQ(s.ui.edAdrEnd->text(), "0") << "typing copies nothing";
    s.clickUp(s.ui.udAdrStart);
    EXPECT_EQ(s.ui.udAdrStart->position(), 8);
    EXPECT_EQ(s.ui.udAdrEnd->position(), 8);
    EXPECT_EQ(s.ui.edAdrEnd->text(), "8");
    s.type(s.ui.edAdrStart, "12");
    EXPECT_EQ(s.ui.edAdrEnd->text(), "8");
    EXPECT_TRUE(s.h.sentBytes().empty());
}

TEST(EepromRead, ListsEachCellOfTheRangeThatAnswersConsistently)
{
    struct Case {
        const char* name;
        // Each case breaks only the answer for cell 11.
        std::function<void(sim::SimSensor&)> fault; // on cell 11
    };
    const Case cases[] = {
        {"silent", [](sim::SimSensor& s) { s.faults().rules.push_back(sim::FaultRule().forCellRead(11)); }},
        {"one byte",
         [](sim::SimSensor& s) {
             s.faults().rules.push_back(sim::FaultRule(sim::AnswerFault::Short).forCellRead(11));
         }},
        {"two different bytes",
         [](sim::SimSensor& s) {
             s.faults().rules.push_back(sim::FaultRule(sim::AnswerFault::BadChecksum).forCellRead(11));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Service s;
        s.cells()[10] = 0x80;
        s.cells()[12] = 7;
        c.fault(s.h.sensor());
        s.h.window().log().append("vorher");
        s.type(s.ui.edAdrStart, "10");
        s.type(s.ui.edAdrEnd, "12");
        bool disabledWhileReading = false;
        s.h.onIdle([&] { disabledWhileReading = !s.ui.bRead->isEnabled(); });

        s.click(s.ui.bRead);

        // A read replaces the log. A cell whose answer is missing, short or fails its sum is left
        // out, while the cells around it are still listed.
        EXPECT_EQ(s.h.logLines(), QStringList({"Adr:10 -> 0x80 (128)", "Adr:12 -> 0x07 (7)"}));
        // Each cell gets its own request: address, 0xFE, then the low byte of their sum (10 + 0xFE
        // = 0x108 gives 8). The request for cell 11 is still sent.
        EXPECT_EQ(s.h.sentBytes(), (std::vector<std::uint8_t>{10, 0xFE, 8, 11, 0xFE, 9, 12, 0xFE, 10}));
        EXPECT_TRUE(disabledWhileReading);
        EXPECT_TRUE(s.ui.bRead->isEnabled());
    }
}

TEST(EepromRead, StartAboveEndClearsTheLogAndReadsNothing)
{
    Service s;
    s.h.window().log().append("vorher");
    s.type(s.ui.edAdrStart, "10");
    s.type(s.ui.edAdrEnd, "5");
    s.click(s.ui.bRead);
    // A start above the end still clears the log, unlike the range error below, which leaves it as
    // it was.
    EXPECT_TRUE(s.h.logLines().isEmpty());
    EXPECT_TRUE(s.h.sentBytes().empty());
    EXPECT_TRUE(s.ui.bRead->isEnabled());
}

TEST(EepromRead, RangeEndBeyondTheLastCellIsRefused)
{
    Service s;
    s.h.window().log().append("vorher");
    s.type(s.ui.edAdrStart, "250");
    s.type(s.ui.edAdrEnd, "300");
    s.click(s.ui.bRead);
    EXPECT_EQ(s.h.prompts.warnings, QStringList({RangeError(255)}));
    EXPECT_EQ(s.h.logLines(), QStringList{"vorher"});
    EXPECT_TRUE(s.h.sentBytes().empty());
}

TEST(EepromReadAll, ListsAll256Cells)
{
    Service s;
    for (int i = 0; i < 256; ++i)
        s.cells()[i] = static_cast<std::uint8_t>(i ^ 0x5A);
    bool disabledWhileReading = false;
    s.h.onIdle([&] { disabledWhileReading = !s.ui.bReadAll->isEnabled(); });

    s.click(s.ui.bReadAll);

    const QStringList lines = s.h.logLines();
    ASSERT_EQ(lines.size(), 256);
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(lines[i], QString::asprintf("Adr:%d -> 0x%02X (%d)", i, i ^ 0x5A, i ^ 0x5A));
    // The whole dump is one request: 0xEC + 0xFF = 0x1EB, so the sum byte is 0xEB.
    EXPECT_EQ(s.h.sentBytes(), (std::vector<std::uint8_t>{0xEC, 0xFF, 0xEB}));
    EXPECT_TRUE(disabledWhileReading);
    EXPECT_TRUE(s.ui.bReadAll->isEnabled());
}

TEST(EepromReadAll, ShortDumpShowsOnlyTheFailure)
{
    Service s;
    s.h.window().log().append("vorher");
    s.h.sensor().faults().rules.push_back(sim::FaultRule(sim::AnswerFault::Short).forCommand(0xEC).dropping(56));
    const long long start = s.h.nowMs();

    s.click(s.ui.bReadAll);

    EXPECT_EQ(s.h.logLines(), QStringList({kDashes, kNoAnswer}));
    // The failure is reported only after at least 250 + 1500 ms of virtual time.
    EXPECT_GE(s.h.nowMs() - start, 250 + 1500);
    EXPECT_TRUE(s.ui.bReadAll->isEnabled());
    // The queues were purged: the next read is a clean one.
    s.click(s.ui.bRead);
    // The default range is a single cell, so a clean read logs exactly one line.
    EXPECT_EQ(s.h.logLines().size(), 1);
}

TEST(EepromWindow, WithoutAnAdapterNothingIsSentOrListed)
{
    Service s;
    s.h.driver.adapter(0).openFails = true;
    // With opening made to fail, the search leaves no link, and the link handle reads 0.
    s.h.ui().bbSearchCom->click(); // closes the link and finds nothing
    ASSERT_EQ(s.h.window().state().LinkHandle, 0u);
    s.h.clearWire();
    s.h.clearLog();
    s.h.window().log().append("vorher");

    s.h.prompts.answerNext(true);
    s.click(s.ui.bWrite);
    s.click(s.ui.bRead);
    EXPECT_EQ(s.h.logLines(), QStringList({"vorher"}));
    s.click(s.ui.bReadAll);
    // Without a link, write and read leave the log untouched, but read-all still clears it.
    EXPECT_TRUE(s.h.logLines().isEmpty());

    // The port box turns red to show there is no link.
    EXPECT_EQ(Background(*s.h.ui().cbCom), StatusColor::Red);
    EXPECT_TRUE(s.h.sentBytes().empty());
    for (QPushButton* b : {s.ui.bWrite, s.ui.bRead, s.ui.bReadAll})
        EXPECT_TRUE(b->isEnabled());
}

TEST(EepromWindow, QuestionAndFailureAreTranslatedResultLinesAreNot)
{
    // The catalogue entry for the result-line format has to be ignored, while the question and the
    // failure text are replaced.
    FakeTranslator catalogue({{kQuestion, "QUESTION"}, {kNoAnswer, "NO ANSWER"}, {"Adr:%d -> 0x%02X (%d)", "X"}});
    Service s;
    s.cells()[0] = 0;
    s.h.prompts.answerNext(false);
    s.click(s.ui.bWrite);
    EXPECT_EQ(s.h.prompts.questions, QStringList({"QUESTION"}));
    s.click(s.ui.bRead);
    EXPECT_EQ(s.h.logLines(), QStringList({"Adr:0 -> 0x00 (0)"}));
    s.h.sensor().faults().rules.push_back(sim::FaultRule().forCommand(0xEC));
    s.click(s.ui.bReadAll);
    EXPECT_EQ(s.h.logLines(), QStringList({kDashes, "NO ANSWER"}));
}

TEST(EepromWindow, LongRangeReadKeepsBothWindowsPaintingAndHoldsTheirCloses)
{
    Service s;
    MainWindow& main = s.h.window();
    PaintCounter mainPaints;
    PaintCounter eepromPaints;
    s.h.ui().lblHWID->installEventFilter(&mainPaints);
    s.ui.lblFrom->installEventFilter(&eepromPaints);
    s.type(s.ui.edAdrEnd, "255");
    bool asked = false;
    bool bothOpenAfterRequests = false;
    int paintsBefore = 0;
    const long long start = s.h.nowMs();
    // The hook runs again and again during the read. The updates force repaints for the counters,
    // and after 30 s of virtual time it closes both windows, once.
    s.h.onIdle([&] {
        s.h.ui().lblHWID->update();
        s.ui.lblFrom->update();
        if (asked || s.h.nowMs() - start < 30000)
            return;
        asked = true;
        paintsBefore = mainPaints.paints + eepromPaints.paints;
        // Half-way the person closes both windows.
        s.eeprom.close();
        main.close();
        // While the read runs, both windows are still visible and the link is still open, so the
        // close requests wait.
        bothOpenAfterRequests = s.eeprom.isVisible() && main.isVisible() && main.state().LinkHandle != 0;
    });

    s.click(s.ui.bRead);

    ASSERT_TRUE(asked);
    EXPECT_GT(s.h.nowMs() - start, 60000) << "over a minute on the line";
    EXPECT_GT(paintsBefore, 0);
    EXPECT_GT(mainPaints.paints, 0);
    EXPECT_GT(eepromPaints.paints, 0);
    EXPECT_TRUE(bothOpenAfterRequests) << "the closes waited for the read";
    EXPECT_EQ(s.h.logLines().size(), 256) << "the read ran to its end";
    EXPECT_FALSE(s.eeprom.isVisible());
    EXPECT_FALSE(main.isVisible());
    // Once the read ends, the held-back closes take effect and the link handle drops to 0.
    EXPECT_EQ(main.state().LinkHandle, 0u);
}
