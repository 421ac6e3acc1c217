// The ID transfer through the main window, against the simulated sensor in
// virtual time.
#include "core/calibration/EditorTexts.h"
#include "core/identity/IdFile.h"
#include "support/FakeTranslator.h"
#include "support/MainWindowHarness.h"
#include "window/form/Colors.h"

#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <map>

using namespace kuvot;
using namespace kuvot::test;

namespace {

// These texts are compared word for word, so any change of wording in the window must be made here
// too. kQuestion is asked before any check, the three FEHLER texts come as warnings, and the rest
// are log lines.
const QString kQuestion = "ACHTUNG:\nSoll die eingetragene ID übertragen werden ?\n";
const QString kRangeError = "FEHLER:\nDie eingetragene ID ist falsch!\n\n(Bereich 0-65535)\n";
const QString kNotANumber = "FEHLER:\nDie eingetragene ID ist keine ganze Zahl!\n\n(Bereich 0-65535)\n";
const QString kNoPath = "FEHLER:\nKein Pfad für die ID-Datei eingetragen !!!\n";
const QString kIdDone = "Die ID wurde richtig übertragen.";
const QString kIdFailed = "Die ID wurde nicht oder falsch übertragen!!!";
const QString kTkDone = "Temperatur TK wurde richtig übertragen.";
const QString kTkFailed = "Temperatur TK wurde nicht oder falsch übertragen!!!";
const QString kNotFound = "Die ID wurde NICHT gefunden!!!";

// This is the default ID file: four entries, of which only 65535 and 77 carry a TK. The type label
// is built from TYP, LEGENDE, TK when present and DATE, joined by ", ".
const char* const kIdFile = R"({"DATE":"2024-03-01","IDS":[
  {"ID":0,"TYP":"KUVOT-0","LEGENDE":"Null"},
  {"ID":4660,"TYP":"KUVOT-2","LEGENDE":"Walzwerk"},
  {"ID":65535,"TYP":"KUVOT-3","LEGENDE":"Hoch","TK":12},
  {"ID":77,"TYP":"KUVOT-1","LEGENDE":"Ofen","TK":300}]})";

// The sensor as the harness builds it: ID 300 (cells 200-201 = 1, 44).
constexpr std::uint8_t kOldIdHigh = 1;
// Tests compare cell 200 with kOldIdHigh to prove that a cell kept the value it had before the
// send.
constexpr std::uint8_t kOldIdLow = 44;

// A connected main window in administrator mode whose ID file is `content`
// written to disk (none written when null).
struct Transfer {
    // dir must be declared before path because members are initialised in declaration order and
    // path is built from dir.
    QTemporaryDir dir;
    QString path = dir.filePath("ids.json");
    MainWindowHarness h;

    // The file, the adapter and both settings are in place before openConnected, so the window
    // finds the path and administrator mode as it opens.
    explicit Transfer(const char* content = kIdFile, sim::AdapterOptions adapter = MainWindowHarness::SensorReady())
    {
        if (content)
            std::ofstream(path.toStdString(), std::ios::binary) << content;
        h.addAdapter(adapter);
        h.settings().setValue("Admin", 1);
        h.settings().setValue("edPfadID", path);
        h.openConnected();
    }

    // The answer is queued before the click because the confirmation question is the first thing
    // the send button does.
    void send(const QString& idText, bool yes = true)
    {
        h.ui().edID->setText(idText);
        h.prompts.answerNext(yes);
        QTest::mouseClick(h.ui().bbSendID, Qt::LeftButton);
    }
    // Reads the two ID cells and the TK cell from the simulated sensor itself, so tests see what
    // was stored and not what the window shows.
    std::map<int, int> idAndTkCells()
    {
        const auto& cells = h.sensor().cells();
        return {{200, cells[200]}, {201, cells[201]}, {23, cells[23]}};
    }
};

// Holds one worked transfer: the ID typed, then the cells, log lines, type label and TK position
// expected afterwards.
struct IdCase {
    const char* name;
    const char* idText;
    std::map<int, int> cells; // 200, 201, 23 afterwards; -1: as before
    QStringList log;
    const char* typeLabel;
    int tempKomp; // -1: unchanged
};

// Lets gtest name a failing case by its name instead of dumping its bytes.
void PrintTo(const IdCase& c, std::ostream* os)
{
    *os << c.name;
}

class IdTransfer : public ::testing::TestWithParam<IdCase> {};

TEST_P(IdTransfer, WritesTheIdAndTheFilesTk)
{
    const IdCase& c = GetParam();
    Transfer t;
    const QString hwBefore = t.h.ui().lblHWID->text();
    const int tempKompBefore = t.h.ui().udTempKomp->position();
    const auto cellsBefore = t.idAndTkCells();

    t.send(c.idText);

    EXPECT_EQ(t.h.prompts.questions, QStringList({kQuestion}));
    EXPECT_TRUE(t.h.prompts.warnings.isEmpty());
    // Replaces each -1 with the value the cell held before the send. For Id4660, for example, cell
    // 23 must still hold the sensor's earlier TK.
    std::map<int, int> expected = c.cells;
    for (auto& [cell, value] : expected)
        value = value < 0 ? cellsBefore.at(cell) : value;
    EXPECT_EQ(t.idAndTkCells(), expected);
    EXPECT_EQ(t.h.logLines(), c.log);
    EXPECT_EQ(t.h.ui().lblTypID->text(), c.typeLabel);
    // The hardware ID label takes the typed text only when the ID was confirmed; otherwise it
    // keeps its old text.
    EXPECT_EQ(t.h.ui().lblHWID->text(), c.log.contains(kIdDone) ? QString(c.idText) : hwBefore);
    const int tempKomp = c.tempKomp < 0 ? tempKompBefore : c.tempKomp;
    EXPECT_EQ(t.h.ui().udTempKomp->position(), tempKomp);
    // The TK edit is checked only when the file supplies a TK, for example 12 for ID 65535, and
    // must then show FactorText of the new position.
    if (c.tempKomp >= 0) {
        EXPECT_EQ(t.h.ui().edTempKomp->text(), FactorText(tempKomp));
    }
    EXPECT_TRUE(t.h.ui().bbSendID->isEnabled());
}

// 4660 is 0x1234, so cell 200 gets 0x12 and cell 201 gets 0x34, while 65535 fills both with 0xFF.
// 77 is 0x004D, giving 0 and 77, and its TK of 300 (0x12C) is stored as its low 8 bits, 0x2C = 44.
INSTANTIATE_TEST_SUITE_P(
    WorkedCases, IdTransfer,
    ::testing::Values(IdCase{"Id4660", "4660", {{200, 0x12}, {201, 0x34}, {23, -1}}, {kIdDone},
                             "KUVOT-2, Walzwerk, 2024-03-01", -1},
                      IdCase{"Id0", "0", {{200, 0}, {201, 0}, {23, -1}}, {kIdDone}, "KUVOT-0, Null, 2024-03-01", -1},
                      IdCase{"Id65535WithTk", "65535", {{200, 0xFF}, {201, 0xFF}, {23, 12}}, {kIdDone, kTkDone},
                             "KUVOT-3, Hoch, TK=12, 2024-03-01", 12},
                      IdCase{"Tk300WritesItsLow8Bits", "77", {{200, 0}, {201, 77}, {23, 44}}, {kIdDone, kTkDone},
                             "KUVOT-1, Ofen, TK=300, 2024-03-01", 44}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IdTransfer, RefusedEntriesSendNothing)
{
    struct Case {
        const char* idText;
        QString box;
    };
    // "65536" and "-1" parse but fall outside 0-65535, so they get the range box. "" and
    // "99999999999" (too large for an int) both get the not-a-number box.
    const Case cases[] = {
        {"65536", kRangeError},
        {"-1", kRangeError},
        {"", kNotANumber},
        {"99999999999", kNotANumber}, // too long for an integer
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.idText);
        Transfer t;
        // A log line written before the send proves that a refused entry leaves the log as it was
        // instead of clearing it.
        t.h.window().log().append("vorher");
        const QString typeBefore = t.h.ui().lblTypID->text();

        t.send(c.idText);

        EXPECT_EQ(t.h.prompts.questions, QStringList({kQuestion})) << "asked first";
        EXPECT_EQ(t.h.prompts.warnings, QStringList({c.box}));
        EXPECT_TRUE(t.h.prompts.errors.isEmpty()) << "no error escapes to the general display";
        EXPECT_TRUE(t.h.sentBytes().empty());
        EXPECT_EQ(t.h.logLines(), QStringList({"vorher"}));
        EXPECT_EQ(t.h.ui().lblTypID->text(), typeBefore);
        EXPECT_TRUE(t.h.ui().bbSendID->isEnabled());
    }
}

TEST(IdTransfer, TypedTextThatIsNoNumberIsRefused)
{
    Transfer t;
    QLineEdit& edit = *t.h.ui().edID;
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClicks(&edit, "-12x99999999999");
    // The field's input rule drops the minus sign and the letter, leaving 13 digits. That is still
    // too long for an int, so the send must end in the not-a-number box.
    ASSERT_EQ(edit.text(), "1299999999999") << "only digits can be typed";
    t.h.prompts.answerNext(true);

    QTest::mouseClick(t.h.ui().bbSendID, Qt::LeftButton);

    EXPECT_EQ(t.h.prompts.warnings, QStringList({kNotANumber}));
    EXPECT_TRUE(t.h.sentBytes().empty());
}

TEST(IdTransfer, QuestionIsAlwaysAskedAndOnlyYesGoesOn)
{
    // Covers all four combinations: switching warnings off must not skip the question, and
    // answering No must leave the wire and the log untouched.
    for (const bool warnings : {true, false}) {
        for (const bool yes : {true, false}) {
            SCOPED_TRACE(testing::Message() << "warnings " << warnings << ", yes " << yes);
            Transfer t;
            t.h.window().state().WarningsEnabled = warnings;
            t.h.window().log().append("vorher");
            t.send("4660", yes);
            EXPECT_EQ(t.h.prompts.questions, QStringList({kQuestion}));
            EXPECT_EQ(t.h.sentBytes().empty(), !yes);
            EXPECT_EQ(t.h.logLines(), yes ? QStringList({kIdDone}) : QStringList({"vorher"}));
        }
    }
}

TEST(IdTransfer, EmptyPathIsRefusedAfterTheRangeCheck)
{
    Transfer t;
    t.h.ui().edPfadID->clear();
    // 70000 fails the range check even though the path is empty, so the range error comes first;
    // only the valid 4660 reaches the path check.
    t.send("70000");
    t.send("4660");
    EXPECT_EQ(t.h.prompts.warnings, QStringList({kRangeError, kNoPath}));
    EXPECT_TRUE(t.h.sentBytes().empty());
}

TEST(IdTransfer, NothingIsWrittenWithoutAnEntryInAReadableFile)
{
    struct Case {
        const char* name;
        const char* content; // null: no file
        bool directory;      // the path names a folder, which cannot be read as a file
        bool oversized;      // the entry is there, but the file is over the size limit
        const char* reason;  // the line after the message, or null for none
    };
    const Case cases[] = {
        {"missing", nullptr, false, false, "kann nicht gelesen werden: die Datei oder ihr Ordner existiert nicht."},
        {"not JSON", "{\"IDS\":[{\"ID\":4660,", false, false, "ist keine gültige JSON-Datei."},
        {"no list of IDs", R"({"ID":4660})", false, false, "enthält keine Liste \"IDS\"."},
        {"ID not in it", R"({"IDS":[{"ID":4661,"TYP":"X"}]})", false, false, nullptr},
        {"unreadable", nullptr, true, false, "kann nicht gelesen werden: das ist ein Ordner."},
        {"too large", kIdFile, false, true, "kann nicht gelesen werden: sie ist größer als 64 MiB."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transfer t(c.content);
        if (c.directory)
            QDir().mkpath(t.path);
        if (c.oversized) {
            // One byte over kIdFileMaxBytes is enough to hit the limit, while the entry for 4660
            // still sits at the start of the file.
            ASSERT_TRUE(QFile::resize(t.path, qint64{kIdFileMaxBytes} + 1)); // sparse: nothing much is written
        }
        t.h.window().log().append("vorher");
        const auto cellsBefore = t.idAndTkCells();

        t.send("4660");

        const QStringList log = t.h.logLines();
        // The earlier "vorher" line must be gone because the lookup clears the log. The log then
        // holds the not-found line plus a reason line, except when the file was read but lacks the
        // ID.
        ASSERT_EQ(log.size(), c.reason ? 2 : 1) << "cleared after the lookup: " << log.join('|').toStdString();
        EXPECT_EQ(log[0], kNotFound);
        if (c.reason) {
            EXPECT_TRUE(log[1].endsWith(QString::fromUtf8(c.reason))) << log[1].toStdString();
        }
        EXPECT_EQ(t.h.ui().lblTypID->text(), kNotFound);
        EXPECT_TRUE(t.h.sentBytes().empty());
        EXPECT_EQ(t.idAndTkCells(), cellsBefore);
        EXPECT_TRUE(t.h.ui().bbSendID->isEnabled());
    }
}

TEST(IdTransfer, EntryFoundButAdapterCannotBeOpened)
{
    Transfer t;
    sim::AdapterOptions busy = MainWindowHarness::SensorReady();
    busy.word67 = 0x1111;
    // openFails is set after the search below, so the adapter is still listed but refuses to open
    // when the send uses it.
    sim::SimAdapter& other = t.h.addAdapter(busy);
    t.h.ui().bbSearchCom->click();
    other.openFails = true;
    // The person picks the second adapter, which another program holds.
    QTest::keyClick(t.h.ui().cbCom, Qt::Key_Down);
    ASSERT_EQ(t.h.ui().cbCom->currentIndex(), 1);
    // Drops the bytes sent during the search, so the check below sees only what the send put on
    // the wire.
    t.h.clearWire();

    t.send("65535");

    EXPECT_EQ(Background(*t.h.ui().cbCom), StatusColor::Red);
    // The lookup succeeds before the adapter is opened. So the type label is filled, both ID and
    // TK are reported as failed, and cell 200 keeps its old value.
    EXPECT_EQ(t.h.logLines(), QStringList({kIdFailed, kTkFailed}));
    EXPECT_EQ(t.h.ui().lblTypID->text(), "KUVOT-3, Hoch, TK=12, 2024-03-01");
    EXPECT_TRUE(t.h.sentBytes().empty());
    EXPECT_EQ(t.h.sensor().cells()[200], kOldIdHigh);
    EXPECT_TRUE(t.h.ui().bbSendID->isEnabled());
}

TEST(IdTransfer, ReadBackFaultsReportTheirStepOnly)
{
    struct Case {
        const char* name;
        std::function<void(sim::SimSensor&)> fault;
        QStringList log;
        bool hwidChanges;
        bool tempKompChanges;
        int cell200; // afterwards; the sensor stored everything else it was sent
    };
    // Each fault hits only the read-back of the named cell, or of all cells when silent, so only
    // the step that reads that cell fails. Cell 200 ends at 0, the high byte of 77, unless it
    // refuses to store.
    const Case cases[] = {
        {"silent", [](sim::SimSensor& s) { s.faults().rules.push_back(sim::FaultRule().forCellReads()); },
         {kIdFailed, kTkFailed}, false, false, 0},
        {"two different bytes for the low byte",
         [](sim::SimSensor& s) {
             s.faults().rules.push_back(sim::FaultRule(sim::AnswerFault::BadChecksum).forCellRead(201));
         },
         {kIdFailed, kTkDone}, false, true, 0},
        {"short answer for cell 23",
         [](sim::SimSensor& s) { s.faults().rules.push_back(sim::FaultRule(sim::AnswerFault::Short).forCellRead(23)); },
         {kIdDone, kTkFailed}, true, false, 0},
        {"cell 200 refuses to store", [](sim::SimSensor& s) { s.faults().refusingCells.insert(200); },
         {kIdFailed, kTkDone}, false, true, kOldIdHigh},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transfer t;
        c.fault(t.h.sensor());
        const QString hwBefore = t.h.ui().lblHWID->text();
        const int tempKompBefore = t.h.ui().udTempKomp->position();

        t.send("77");

        EXPECT_EQ(t.h.logLines(), c.log);
        EXPECT_EQ(t.h.ui().lblHWID->text(), c.hwidChanges ? "77" : hwBefore);
        EXPECT_EQ(t.h.ui().udTempKomp->position(), c.tempKompChanges ? 44 : tempKompBefore);
        EXPECT_EQ(t.h.ui().lblTypID->text(), "KUVOT-1, Ofen, TK=300, 2024-03-01");
        // Three cells at six bytes each: a three-byte write frame and a three-byte read-back frame
        // per cell.
        EXPECT_EQ(t.h.sentBytes().size(), 18u) << "the TK is written also when the ID failed";
        EXPECT_TRUE(t.h.ui().bbSendID->isEnabled());
        // Every cell still holds what was written: 0 and 77 for the ID, and 44, the low byte of TK
        // 300.
        EXPECT_EQ(t.idAndTkCells(), (std::map<int, int>{{200, c.cell200}, {201, 77}, {23, 44}}));
    }
}

TEST(IdTransfer, TraceShowsEachCellWrittenAndEachConsistentReadBack)
{
    Transfer t;
    t.h.window().state().DebugTrace = true;
    t.h.sensor().faults().rules.push_back(sim::FaultRule(sim::AnswerFault::BadChecksum).forCellRead(201));
    bool disabledWhileSending = true;
    // Checked every time the event loop goes idle during the send, so the button must stay
    // disabled through every pause of the transfer.
    t.h.onIdle([&] { disabledWhileSending = disabledWhileSending && !t.h.ui().bbSendID->isEnabled(); });

    t.send("65535");

    EXPECT_TRUE(disabledWhileSending);
    // Each cell is traced once when written and once more only when its read-back agrees. Cell
    // 201's bad read-back leaves a single line and fails the ID, yet the TK still goes through.
    EXPECT_EQ(t.h.logLines(), QStringList({"Adr:200 -> 0xFF (255)", "Adr:200 -> 0xFF (255)",
                                           "Adr:201 -> 0xFF (255)", kIdFailed, "Adr:23 -> 0x0C (12)",
                                           "Adr:23 -> 0x0C (12)", kTkDone}));
    EXPECT_TRUE(t.h.ui().bbSendID->isEnabled());
}

TEST(IdTransfer, FramesPausesAndOrderOnTheWire)
{
    Transfer t;
    t.send("4660");
    // Six bytes for cell 200 carrying 0x12, then six for cell 201 carrying 0x34. The file gives
    // 4660 no TK, so cell 23 is never sent.
    EXPECT_EQ(t.h.sentBytes(), (std::vector<std::uint8_t>{0x12, 200, 0xDA, 200, 0xFE, 0xC6, //
                                                          0x34, 201, 0xFD, 201, 0xFE, 0xC7}));
    const auto write = t.h.frameStarts({0x34, 201, 0xFD});
    const auto read = t.h.frameStarts({201, 0xFE, 0xC7});
    ASSERT_EQ(write.size(), 1u);
    ASSERT_EQ(read.size(), 1u);
    // In virtual time, the read-back of cell 201 must start at least 333 ms after its write frame
    // began.
    EXPECT_GE(read[0] - write[0], std::chrono::milliseconds(333));
}

// The not-found line is read by a person, in the label and the log, so it
// is looked up too; the trace lines are bytes and stay as they are.
TEST(IdTransfer, TextsGoThroughTheLookupButTraceDoesNot)
{
    // The trace format is in the catalogue too, so any trace line still starting with "Adr:"
    // proves that tracing bypasses the lookup.
    FakeTranslator catalogue({{kQuestion, "QUESTION"}, {kIdDone, "ID OK"}, {kTkDone, "TK OK"},
                              {kNotFound, "NOT FOUND"}, {"Adr:%d -> 0x%02X (%d)", "TRACE"}});
    Transfer t;
    t.h.window().state().DebugTrace = true;
    t.send("65535");
    EXPECT_EQ(t.h.prompts.questions, QStringList({"QUESTION"}));
    EXPECT_EQ(t.h.logLines().filter("OK"), QStringList({"ID OK", "TK OK"}));
    // Six trace lines: cells 200, 201 and 23, each written and read back.
    EXPECT_EQ(t.h.logLines().filter("Adr:").size(), 6);

    // ID 1 is not in the file and the lookup clears the log first, so only the translated
    // not-found line remains.
    t.send("1");
    EXPECT_EQ(t.h.logLines(), QStringList({"NOT FOUND"}));
}

TEST(IdTransfer, DoubleClickOnThePathChoosesTheIdFile)
{
    Transfer t;
    // Only one name is queued, so the second double click below gets none.
    t.h.prompts.nextFileName("/daten/neu.json");
    QTest::mouseDClick(t.h.ui().edPfadID, Qt::LeftButton);
    EXPECT_EQ(t.h.ui().edPfadID->text(), "/daten/neu.json");

    // Cancelled: the path stays.
    QTest::mouseDClick(t.h.ui().edPfadID, Qt::LeftButton);
    EXPECT_EQ(t.h.ui().edPfadID->text(), "/daten/neu.json");
    EXPECT_TRUE(t.h.sentBytes().empty());
    EXPECT_TRUE(t.h.prompts.questions.isEmpty());
    const QStringList jsonDialog{" (*.json)", ""};
    // One dialog per double click, both with the same filter and default. Neither sent bytes nor
    // asked the transfer question.
    EXPECT_EQ(t.h.prompts.fileDialogs, QList<QStringList>({jsonDialog, jsonDialog}));
}

} // namespace
