/*
 * Tests the send of all settings through bbSend. After an optional confirmation, the editors'
 * 24-byte image goes to the sensor as one write frame per cell, and the sensor is given time to
 * store. A quiet read-back then checks what it holds, and a final quiet read shows it. WriteFrames
 * builds the expected write bytes from an image, and SensorBlock copies the simulated sensor's
 * first 24 cells for comparison. The tests cover the question and its answers, a read-back that
 * fails in each of three passes, an adapter that cannot be opened and a cell the sensor refuses.
 */
#include "support/MainWindowHarness.h"

#include <gtest/gtest.h>

using namespace kuvot;
using namespace kuvot::test;

namespace {

constexpr std::array<std::uint8_t, 3> kReadAll{0xED, 0xFF, 0xEC};
// The confirmation text shown when WarningsEnabled is set; the send goes on only after a yes.
const QString kQuestion = "ACHTUNG:\nSollen alle Einstellungen übertragen werden ?\n";

// Each cell i becomes the frame {value, i, value + i}, with the last byte wrapping to 8 bits. For
// example, cell 9 holding 0xA5 gives A5 09 AE, and cell 23 holding 0xF0 gives F0 17 07.
std::vector<std::uint8_t> WriteFrames(const std::vector<std::uint8_t>& image)
{
    std::vector<std::uint8_t> frames;
    for (std::size_t i = 0; i < image.size(); ++i)
        frames.insert(frames.end(), {image[i], static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(image[i] + i)});
    return frames;
}

// The sensor's first 24 cells, the part the window holds as its device image.
std::vector<std::uint8_t> SensorBlock(MainWindowHarness& h)
{
    return {h.sensor().cells().begin(), h.sensor().cells().begin() + 24};
}

// Editors that make Config 0xA5 and a factor of 0xF0.
void EditConfigAndFactor(Ui::MainWindow& ui)
{
    ui.cbAutoRef->setChecked(true);
    ui.cbTempKomp->setChecked(false);
    ui.cbOutputLogik->setChecked(true);
    ui.cbBKR->setChecked(true);
    ui.cbZyklenDynamic->setCurrentIndex(0);
    ui.cbOutTyp->setCurrentIndex(2);
    ui.udTempKomp->setPosition(0xF0);
}

// What the send leaves behind in the tests below, whether it succeeds or fails: the progress bar
// hidden and bbSend enabled.
void ExpectEndState(MainWindowHarness& h)
{
    EXPECT_TRUE(h.ui().pbAktiv->isHidden());
    EXPECT_TRUE(h.ui().bbSend->isEnabled());
}

} // namespace

TEST(SendAll, WritesTheEditorsAndConfirmsByReadingBack)
{
    MainWindowHarness h;
    MainWindow& w = h.openConnected();
    EditConfigAndFactor(h.ui());
    std::vector<std::uint8_t> image = SensorBlock(h);
    image[9] = 0xA5;
    image[23] = 0xF0;
    // Queues the yes for the confirmation question.
    h.prompts.answerNext(true);
    bool busyShown = false;
    // The idle hook samples the window once all 72 write bytes are out and no read has begun,
    // which is during the storage pause.
    h.onIdle([&] {
        // Waiting for the sensor to store: the bar is up and the button down.
        if (h.frameStarts(kReadAll).empty() && h.sentBytes().size() == 72)
            busyShown = !h.ui().pbAktiv->isHidden() && !h.ui().bbSend->isEnabled();
    });

    h.ui().bbSend->click();

    EXPECT_TRUE(busyShown);

    EXPECT_EQ(h.prompts.questions, QStringList({kQuestion}));
    const std::vector<std::uint8_t> sent = h.sentBytes();
    ASSERT_EQ(sent.size(), 72u + 3 + 3) << "24 writes, the read-back and the final read";
    const std::vector<std::uint8_t> frames(sent.begin(), sent.begin() + 72);
    EXPECT_EQ(frames, WriteFrames(image));
    // Bytes 27 to 29 are the frame of cell 9 (9 × 3 = 27), which carries the edited Config.
    EXPECT_EQ(std::vector<std::uint8_t>(frames.begin() + 27, frames.begin() + 30),
              (std::vector<std::uint8_t>{0xA5, 0x09, 0xAE}));
    // Bytes 69 to 71 are the frame of cell 23, which carries the factor.
    EXPECT_EQ(std::vector<std::uint8_t>(frames.begin() + 69, frames.end()),
              (std::vector<std::uint8_t>{0xF0, 0x17, 0x07}));
    // The sensor gets 450 ms to store before it is read back: a request that
    // came while it still stored would be lost.
    const auto lastWrite = h.frameStarts({0xF0, 0x17, 0x07});
    const auto reads = h.frameStarts(kReadAll);
    ASSERT_EQ(lastWrite.size(), 1u);
    ASSERT_EQ(reads.size(), 2u);
    // duration_cast truncates the 12.5 ms on the wire to 12, so the gap must come out at exactly
    // 462 ms.
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::milliseconds>(reads[0] - lastWrite[0]).count(), 12 + 450)
        << "the last frame's 12.5 ms on the wire, then the pause";
    // No ignored frames shows that the read-back did not arrive while the sensor was still
    // storing.
    EXPECT_EQ(h.sensor().ignoredFrames(), 0u);
    // A looser bound on the same gap, measured on the raw duration.
    EXPECT_LT(reads[0] - lastWrite[0], std::chrono::milliseconds(480));

    EXPECT_EQ(h.logLines(), QStringList({"Übertrage die Einstellungen...", "Prüfe die Übertragung...",
                                         "Die Einstellungen wurden übertragen!"}));
    EXPECT_EQ(SensorBlock(h), image) << "Word4 and Word6 go back as they were read";
    EXPECT_EQ(std::vector<std::uint8_t>(w.state().DeviceImage.bytes.begin(), w.state().DeviceImage.bytes.end()),
              image);
    // Progress counts cells 0 to 23, so the maximum and the final value are both 23.
    EXPECT_EQ(h.ui().pbAktiv->maximum(), 23);
    EXPECT_EQ(h.ui().pbAktiv->value(), 23);
    ExpectEndState(h);
    EXPECT_TRUE(w.state().ReadDone);
    EXPECT_FALSE(w.state().QuietRead);
    EXPECT_FALSE(w.state().SkipDecode);
    EXPECT_EQ(w.state().ReadCounter, 1) << "both reads are quiet";
    EXPECT_EQ(h.ui().cbOutTyp->currentIndex(), 2) << "the final read shows what the sensor holds";
}

struct QuestionCase {
    const char* name;
    bool warnings;
    // Left unset, no answer is queued, which is the same as closing the question box without a
    // choice.
    std::optional<bool> answer;
    bool sends;
};

class SendAllQuestion : public ::testing::TestWithParam<QuestionCase> {};

TEST_P(SendAllQuestion, OnlyYesGoesOn)
{
    const QuestionCase& c = GetParam();
    MainWindowHarness h;
    MainWindow& w = h.openConnected();
    w.state().WarningsEnabled = c.warnings;
    if (c.answer)
        h.prompts.answerNext(*c.answer);
    // A change only a send would carry: cell 18 holds 101 until a send writes 33.
    h.ui().udPoti0->setPosition(33);

    h.ui().bbSend->click();

    // The question is asked only with warnings on; with them off, the send goes ahead without
    // asking.
    EXPECT_EQ(h.prompts.questions.size(), c.warnings ? 1 : 0);
    EXPECT_EQ(h.sentBytes().empty(), !c.sends);
    EXPECT_EQ(h.sensor().cells()[18], c.sends ? 33 : 101);
    // Nothing is logged unless the send runs.
    EXPECT_EQ(h.logLines().isEmpty(), !c.sends);
}

INSTANTIATE_TEST_SUITE_P(Warnings, SendAllQuestion,
                         ::testing::Values(QuestionCase{"Yes", true, true, true},
                                           QuestionCase{"No", true, false, false},
                                           QuestionCase{"BoxClosed", true, std::nullopt, false},
                                           QuestionCase{"WarningsOff", false, std::nullopt, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SendAll, ReadBackFailingThreePassesSaysSo)
{
    MainWindowHarness h;
    MainWindow& w = h.openConnected();
    w.state().WarningsEnabled = false;
    // Every read answer gets a wrong checksum, so each pass's read-back fails.
    h.sensor().faults().rules.push_back(sim::FaultRule(sim::AnswerFault::BadChecksum).forCommand(0xED));

    h.ui().bbSend->click();

    EXPECT_EQ(h.sentBytes().size(), 3u * (72 + 3 * 3)) << "three passes of 24 writes and three reads each";
    // Three passes with three read attempts each.
    EXPECT_EQ(h.frameStarts(kReadAll).size(), 9u);
    // The log is cleared at each pass: the last pass's lines remain.
    EXPECT_EQ(h.logLines(), QStringList({"Übertrage die Einstellungen...", "Prüfe die Übertragung...", QString(71, '-'),
                                         "Keine oder falsche Antwort vom Gerät !!!", "Möglicherweise falsche Version",
                                         "Fehler beim Auslesen der Einstellungen!"}));
    // One exclamation beep per failed pass.
    EXPECT_EQ(h.prompts.beeps.size(), 3u);
    ExpectEndState(h);
    EXPECT_FALSE(w.state().ReadDone);

    // Once the sensor answers again, the person's next read is a full one.
    h.sensor().faults().rules.clear();
    h.clearLog();
    h.ui().bbRead->click();
    // The read that follows the failed send logs like any user read.
    EXPECT_EQ(h.logLines(), QStringList({"Gerät wurde ausgelesen!"}));
}

// connectFirst chooses whether a read has happened before the send, lastReadFails makes that read
// fail, and message is the one log line expected.
struct UnopenedCase {
    const char* name;
    bool connectFirst;
    bool lastReadFails;
    QString message;
};

class SendAllUnopened : public ::testing::TestWithParam<UnopenedCase> {};

TEST_P(SendAllUnopened, ReportsByTheLastRead)
{
    const UnopenedCase& c = GetParam();
    MainWindowHarness h;
    h.addAdapter();
    MainWindow& w = h.open();
    if (c.connectFirst)
        h.ui().bbConnect->click();
    if (c.lastReadFails) {
        h.sensor().faults().rules.push_back(sim::FaultRule(sim::AnswerFault::Silent).forCommand(0xED));
        h.ui().bbRead->click();
    }
    // The adapter is let go and then taken by another program.
    w.cbComChange();
    // After cbComChange lets the adapter go, reopening it fails, so the send cannot start.
    h.driver.adapter(0).openFails = true;
    // Wire and log are cleared so that only the send's own traffic and lines are checked.
    h.clearWire();
    h.clearLog();
    w.state().WarningsEnabled = false;

    // The slot is called directly, not by clicking bbSend.
    w.bbSendClick();

    EXPECT_TRUE(h.sentBytes().empty());
    EXPECT_EQ(h.logLines(), QStringList({c.message}));
    ExpectEndState(h);
}

// The message depends on the last read. After a good read, the send reports a transfer error;
// after a failed read or none at all, it reports a read error.
INSTANTIATE_TEST_SUITE_P(
    LastRead, SendAllUnopened,
    ::testing::Values(UnopenedCase{"Succeeded", true, false, "Fehler beim Übertragen der Einstellungen!"},
                      UnopenedCase{"Failed", true, true, "Fehler beim Auslesen der Einstellungen!"},
                      UnopenedCase{"NoneYet", false, false, "Fehler beim Auslesen der Einstellungen!"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SendAll, TraceShowsACellTheSensorRefused)
{
    MainWindowHarness h;
    MainWindow& w = h.openConnected();
    w.state().WarningsEnabled = false;
    w.state().DebugTrace = true;
    // Cell 10 keeps its value whatever is written to it.
    h.sensor().faults().refusingCells = {10};
    h.ui().udMinTime->setPosition(40); // the sensor keeps its 10
    const std::vector<std::uint8_t> block = SensorBlock(h);

    h.ui().bbSend->click();

    const QStringList lines = h.logLines();
    ASSERT_GE(lines.size(), 25);
    // The trace gives one line per cell, with the sent value and then the read-back value. Only
    // cell 10 differs: 40 sent and 10 read.
    for (int i = 0; i < 24; ++i) {
        const int sent = i == 10 ? 40 : block[i];
        EXPECT_EQ(lines[i], QString("Send:%1 - Read:%2").arg(sent).arg(block[i]));
    }
    EXPECT_EQ(lines[24], "Die Einstellungen wurden übertragen!");
    EXPECT_EQ(lines.filter(QRegularExpression("^Send:")).size(), 24);
    EXPECT_EQ(lines.mid(25).filter(QRegularExpression("^Adr:")).size(), 74) << "the final read's trace";
    EXPECT_EQ(h.ui().udMinTime->position(), 10) << "the final read shows what the sensor kept";
    // edMinTime follows the value the sensor kept, not the 40 that was sent.
    EXPECT_EQ(h.ui().edMinTime->text(), "50ms");
    ExpectEndState(h);
}
