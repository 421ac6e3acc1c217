/*
 * Tests the delay calibration that bKal starts. For each of four codes it writes cell 11, rests,
 * reads all cells, then picks a code per channel and asks before sending all settings. Each
 * fixture test loads a delay byte into the simulated sensor and reads it once, then clears the log
 * and the wire, so that only the calibration's own traffic is counted and timed. Hooks registered
 * with onIdle run while the calibration is under way. They inject silence at chosen points, or
 * sample the log and spinners between a trial write and its read.
 */
#include "CalibrationWindow.h"
#include "support/EventProbes.h"
#include "ui_EepromWindow.h"
#include "window/EepromWindow.h"

#include <QCoreApplication>
#include <QRegularExpression>

using namespace kuvot;
using namespace kuvot::test;
using namespace std::chrono_literals;

namespace {

const QString kEnd = "Kalibrierung beendet, Werte sind übertragen";
const QString kSendQuestion = "ACHTUNG:\nSollen alle Einstellungen übertragen werden ?\n";

// The trial writes of cell 11 for codes 0-3.
constexpr std::array<std::array<std::uint8_t, 3>, 4> kTrialFrames{
    {{0x00, 0x0B, 0x0B}, {0x15, 0x0B, 0x20}, {0x2A, 0x0B, 0x35}, {0x3F, 0x0B, 0x4A}}};

// A connected window whose sensor holds the given delay byte, read once.
struct DelayCalibration : CalibrationWindow {
    // The read sets ReadDone, and WithoutAGoodReadNothingHappens shows that bKal does nothing
    // without it. Clearing afterwards keeps the frame counts and timings below free of this read.
    void startFrom(std::uint8_t waitAcqTime)
    {
        sensor().cells()[11] = waitAcqTime;
        Click(ui().bbRead);
        h.clearLog();
        h.clearWire();
    }
    std::array<int, 3> spinners()
    {
        // Positions 0 to 3 stand for 5.5 to 8.5 us in 1 us steps, as the edit texts in these tests
        // pair them: 0 shows 5,5us and 3 shows 8,5us.
        return {ui().udWaitACQ0->position(), ui().udWaitACQ1->position(), ui().udWaitACQ2->position()};
    }
    // The log from the closing line on.
    QStringList closingBlock()
    {
        const QStringList lines = h.logLines();
        const qsizetype end = lines.indexOf(kEnd);
        // With no closing line the block is empty, so the size assertions fail rather than
        // indexing past the end.
        return end < 0 ? QStringList() : lines.mid(end);
    }
};

} // namespace

TEST_F(DelayCalibration, TriesEveryCodeAndSendsTheBestPerChannel)
{
    startFrom(0x00);
    // The queued Yes answers the send-all question asked at the close.
    h.prompts.answerNext(true);

    Click(ui().bKal);

    // The simulated channels agree best at 6.5, 7.5 and 5.5 us.
    EXPECT_EQ(spinners(), (std::array<int, 3>{1, 2, 0}));
    EXPECT_EQ(ui().edWaitACQ0->text(), "6,5us");
    EXPECT_EQ(ui().edWaitACQ1->text(), "7,5us");
    EXPECT_EQ(ui().edWaitACQ2->text(), "5,5us");
    // Two bits per channel, CH0 lowest: 1 + (2 << 2) + (0 << 4) = 1 + 8 + 0 = 9.
    EXPECT_EQ(sensor().cells()[11], 0x09) << "sent: 1 | 2 << 2 | 0 << 4";
    EXPECT_EQ(h.prompts.questions, QStringList({kSendQuestion}));

    const auto reads = h.frameStarts(kReadAllFrame);
    // Reads 0 to 3 belong to the trial codes in order, and reads 4 and 5 belong to the send-all.
    ASSERT_EQ(reads.size(), 4u + 2) << "one per code, the send-all's two";
    for (int c = 0; c < 4; ++c) {
        SCOPED_TRACE(c);
        const auto writes = h.frameStarts(kTrialFrames[c]);
        ASSERT_EQ(writes.size(), 1u);
        // Each trial write must rest at least 500 ms before its read-all starts.
        EXPECT_GE(reads[c] - writes[0], 500ms);
        if (c > 0) {
            EXPECT_GE(writes[0] - h.lastAnswerEndBefore(writes[0]), 500ms) << "rest after the previous read";
        }
    }

    const QStringList block = closingBlock();
    // The closing line, then for each channel a CHk header and four trial lines: 1 + 3 × 5 = 16.
    ASSERT_EQ(block.size(), 16);
    // A trial line gives the delay, from 5,5 to 8,5us, then two maxima and their signed
    // difference.
    const QRegularExpression measured(R"(^[5-8],5us Max:\d+  Max:\d+  Diff:-?\d+$)");
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(block[1 + 5 * k], QString("CH%1:").arg(k));
        for (int c = 0; c < 4; ++c)
            EXPECT_TRUE(measured.match(block[2 + 5 * k + c]).hasMatch()) << block[2 + 5 * k + c].toStdString();
    }
    EXPECT_TRUE(h.logLines().contains("Die Einstellungen wurden übertragen!"));
}

TEST_F(DelayCalibration, StartLineAloneAndEachTrialCodeShownBeforeItsRead)
{
    startFrom(0x00);
    h.window().log().append("vorher");
    std::vector<QStringList> logAtTrial;
    std::vector<std::array<int, 3>> spinnersAtTrial;
    QStringList editsAtLastTrial;
    h.onIdle([&] {
        // Between the trial write of a code and its read-all, which shows
        // the sensor's byte anyway.
        const std::size_t c = spinnersAtTrial.size();
        // Code c's trial write has gone out once and only c read-alls have been seen, so this is
        // the rest before code c's read.
        if (c < 4 && h.frameStarts(kTrialFrames[c]).size() == 1 && h.frameStarts(kReadAllFrame).size() == c) {
            logAtTrial.push_back(h.logLines());
            spinnersAtTrial.push_back(spinners());
            editsAtLastTrial = {ui().edWaitACQ0->text(), ui().edWaitACQ1->text(), ui().edWaitACQ2->text()};
        }
    });
    h.prompts.answerNext(true);

    Click(ui().bKal);

    ASSERT_EQ(spinnersAtTrial.size(), 4u);
    for (int c = 0; c < 4; ++c) {
        // The earlier "vorher" line and the read's output are gone; only the start line stands
        // while the trials run.
        EXPECT_EQ(logAtTrial[c], QStringList{"Kalibrierung läuft, bitte warten...."}) << c;
        // All three spinners show trial code c before its read, not the sensor's byte.
        EXPECT_EQ(spinnersAtTrial[c], (std::array<int, 3>{c, c, c})) << c;
    }
    // At the last trial, code 3, every edit shows the top delay.
    EXPECT_EQ(editsAtLastTrial, QStringList({"8,5us", "8,5us", "8,5us"}));
}

TEST_F(DelayCalibration, WithoutAGoodReadNothingHappens)
{
    // Three silent read-alls make the read fail on every attempt, so ReadDone stays false.
    sensor().faults().rules.push_back(sim::FaultRule(sim::AnswerFault::Silent).forCommand(0xED).only(3));
    Click(ui().bbRead);
    ASSERT_FALSE(state().ReadDone);
    h.window().log().append("vorher");
    const QStringList before = h.logLines();
    h.clearWire();

    Click(ui().bKal);

    EXPECT_EQ(h.logLines(), before);
    // The wire was cleared just before, so an empty record means bKal sent nothing at all.
    EXPECT_TRUE(h.sentBytes().empty());
}

TEST_F(DelayCalibration, CodeWhoseReadFailedIsSkipped)
{
    startFrom(0x00);
    // The three attempts of the read at 5.5 us go unanswered: the best code of CH2.
    bool failing = false;
    h.onIdle([&] {
        // Armed once code 0's trial write is on the wire, so the next three read-alls, all of them
        // attempts of code 0's read, get no answer.
        if (!failing && !h.frameStarts(kTrialFrames[0]).empty()) {
            failing = true;
            sensor().faults().rules.push_back(sim::FaultRule(sim::AnswerFault::Silent).forCommand(0xED).only(3));
        }
    });
    h.prompts.answerNext(true);

    Click(ui().bKal);

    // With code 0 unmeasured, CH2 takes code 1; packed 1 + (2 << 2) + (1 << 4) = 1 + 8 + 16 = 25 =
    // 0x19.
    EXPECT_EQ(spinners(), (std::array<int, 3>{1, 2, 1}));
    EXPECT_EQ(sensor().cells()[11], 0x19);
    const QStringList block = closingBlock();
    ASSERT_EQ(block.size(), 16);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(block[2 + 5 * k], "5,5us keine Messung");
    EXPECT_EQ(h.frameStarts(kTrialFrames[3]).size(), 1u) << "the trial went on";
}

TEST_F(DelayCalibration, ChannelsWithoutAMeasurementKeepTheirCodes)
{
    // 0x36 is binary 00 11 01 10: CH0 gets 2, CH1 gets 1 and CH2 gets 3.
    startFrom(0x36); // 7.5, 6.5 and 8.5 us
    // Twelve silent read-alls are four codes times three attempts, so no trial yields a
    // measurement.
    sensor().faults().rules.push_back(sim::FaultRule(sim::AnswerFault::Silent).forCommand(0xED).only(12));
    h.prompts.answerNext(true);

    Click(ui().bKal);

    EXPECT_EQ(spinners(), (std::array<int, 3>{2, 1, 3}));
    // The sensor ends holding 0x36 again.
    EXPECT_EQ(sensor().cells()[11], 0x36) << "the send-all put the old codes back";
    const QStringList block = closingBlock();
    // 16 lines plus one keep-line after each channel's four trials, which land at indices 6, 12
    // and 18.
    ASSERT_EQ(block.size(), 19);
    EXPECT_EQ(block[6], "Keine Messung, Verzögerung bleibt 7,5us");
    EXPECT_EQ(block[12], "Keine Messung, Verzögerung bleibt 6,5us");
    EXPECT_EQ(block[18], "Keine Messung, Verzögerung bleibt 8,5us");
}

TEST_F(DelayCalibration, SendAllAnsweredNoLeavesTheLastTrialCodeInTheSensor)
{
    startFrom(0x00);
    Click(ui().bKal); // the send-all's question is answered No

    // The spinners still show the chosen codes although they were never sent.
    EXPECT_EQ(spinners(), (std::array<int, 3>{1, 2, 0}));
    // Left from the code 3 trial on all channels: 3 + (3 << 2) + (3 << 4) = 3 + 12 + 48 = 63 =
    // 0x3F.
    EXPECT_EQ(sensor().cells()[11], 0x3F);
    EXPECT_EQ(closingBlock().size(), 16);
}

TEST_F(DelayCalibration, OtherCommandsWaitUntilTheEnd)
{
    startFrom(0x00);
    // The service window, opened before, shares the link.
    auto* eeprom = new EepromWindow(h.window());
    eeprom->show();
    QWidget* const others[] = {ui().bInfo,    ui().bbConnect,           ui().bbSend,
                               ui().bbRead,   ui().bbLevel0,            ui().bbKalPotis,
                               eeprom->form().bReadAll, eeprom->form().bRead, eeprom->form().bWrite};
    bool posted = false;
    bool disabledMeanwhile = true;
    h.onIdle([&] {
        // After the first trial read, which enables bbSend as every good read does.
        if (!posted && state().ReadDone && h.frameStarts(kReadAllFrame).size() == 1) {
            posted = true;
            for (QWidget* control : others) {
                // Every one of these controls has to be disabled at this moment for the flag to
                // stay true.
                disabledMeanwhile = disabledMeanwhile && !control->isEnabled();
                PostClick(*control);
            }
        }
    });
    h.prompts.answerNext(true);

    Click(ui().bKal);

    ASSERT_TRUE(posted);
    EXPECT_TRUE(disabledMeanwhile);
    // Six read-alls are the four trials plus the send-all's two, so the posted read click added
    // none.
    EXPECT_EQ(h.frameStarts(kReadAllFrame).size(), 6u) << "no read of its own ran";
    EXPECT_TRUE(h.frameStarts({0xFF, 0xFE, 0xFD}).empty()) << "no counters";
    EXPECT_TRUE(h.frameStarts(kIdentifyFrame).empty()) << "no connect";
    EXPECT_TRUE(h.frameStarts(kLowerFrame).empty());
    EXPECT_TRUE(h.frameStarts(kGainFrame).empty());
    EXPECT_TRUE(h.frameStarts({0xEC, 0xFF, 0xEB}).empty()) << "no dump of the cells";
    EXPECT_TRUE(h.frameStarts({0x00, 0xFE, 0xFE}).empty()) << "no cell read";
    EXPECT_EQ(h.prompts.questions, QStringList({kSendQuestion})) << "one send-all, the calibration's own";
    // When the calibration has finished, every control it disabled is enabled again.
    for (QWidget* control : others)
        EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
    EXPECT_TRUE(ui().gbDongle->isEnabled());
    EXPECT_TRUE(ui().gbSetup->isEnabled());
}

TEST(DelayCalibrationUnopened, NoFrameWithoutALinkAndEveryChannelKeepsItsCode)
{
    MainWindowHarness h;
    h.settings().setValue("Admin", 1);
    h.addAdapter();
    sim::AdapterOptions busy = MainWindowHarness::SensorReady();
    busy.word67 = 0x4321;
    sim::SimAdapter& second = h.addAdapter(busy);
    h.openConnected();
    // Adapter 1 cannot be opened, and choosing it with the key closes the working link while
    // ReadDone stays set from the connect.
    second.openFails = true;
    QTest::keyClick(h.ui().cbCom, Qt::Key_Down);
    ASSERT_TRUE(h.window().state().ReadDone) << "the connect's read";
    h.prompts.answerNext(true);

    Click(h.ui().bKal);

    // Nothing reached adapter 1.
    EXPECT_TRUE(h.sentBytes(1).empty());
    // Each spinner keeps the position the connect's read gave it, since no trial was measured.
    EXPECT_EQ(h.ui().udWaitACQ0->position(), 1);
    EXPECT_EQ(h.ui().udWaitACQ1->position(), 2);
    EXPECT_EQ(h.ui().udWaitACQ2->position(), 0);
    const QStringList lines = h.logLines();
    EXPECT_TRUE(lines.contains("Fehler beim Auslesen der Einstellungen!")) << "the send-all's own report";
    // One unmeasured 5,5us trial line per channel.
    EXPECT_EQ(lines.count("5,5us keine Messung"), 3);
    EXPECT_TRUE(lines.contains("Keine Messung, Verzögerung bleibt 6,5us"));
    EXPECT_TRUE(lines.contains(kEnd));
}
