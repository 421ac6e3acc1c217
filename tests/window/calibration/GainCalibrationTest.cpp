/*
 * Tests bbKalPotis. After a Yes to its warning, the window clears the log, sends the gain command
 * and waits while the sensor adjusts its three potentiometers. It then runs the lower and upper
 * reference calibrations without asking, reconnects and shows the new positions. While it runs,
 * the button is hidden and warnings are off. Both come back as before at the end, whatever became
 * of the command. PaintRecorder timestamps a label's paint events with the harness clock, so the
 * tests can show the window still paints during each waiting stage.
 */
#include "CalibrationWindow.h"

#include <functional>

using namespace kuvot;
using namespace kuvot::test;
using namespace std::chrono_literals;

namespace {

const QString kQuestion = "ACHTUNG:\nVerstärkung abgleichen?\n";
const QString kAccepted = "-> Abgleich für Verstärkung wird ausgeführt !";
const QString kDone = "Abgleich fertig !";
const QString kConnected = "Mit Gerät verbunden. ID: 300";

using GainCalibration = CalibrationWindow;

// Counts the paint events a widget receives, with the time of each.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(const Clock& clock) : clock_(clock) {}
    // Times of the paint events, in the order they arrived.
    std::vector<Clock::Time> paints;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            paints.push_back(clock_.now());
        // Returning false still lets the label paint itself.
        return false;
    }

private:
    const Clock& clock_;
};

} // namespace

TEST_F(GainCalibration, SensorAdjustsThenBothReferencesAndAReconnectFollow)
{
    // The three potentiometer cells start at 64, so a changed value shows that the sensor adjusted
    // them.
    for (int k = 18; k <= 20; ++k)
        sensor().cells()[k] = 64;
    const sim::Cells before = sensor().cells();
    h.window().log().append("vorher");
    h.prompts.answerNext(true);
    bool hiddenWhileRunning = false;
    h.onIdle([&] {
        // Sampled while exactly one gain frame is on the wire, during the run.
        if (frames(kGainFrame) == 1)
            hiddenWhileRunning = ui().bbKalPotis->isHidden() && !state().WarningsEnabled;
    });

    Click(ui().bbKalPotis);

    EXPECT_TRUE(hiddenWhileRunning);
    EXPECT_EQ(h.prompts.questions, QStringList({kQuestion})) << "the references ask nothing";
    const QStringList lines = h.logLines();
    ASSERT_GE(lines.size(), 7);
    // "vorher" is gone, and the lower reference starts right after "Abgleich fertig !".
    EXPECT_EQ(lines.mid(0, 3), QStringList({kAccepted, kDone, kLowerStart}));
    EXPECT_TRUE(lines[3].startsWith("Abgleich OK -> "));
    EXPECT_TRUE(lines.contains(kConnected));
    EXPECT_FALSE(lines.join('\n').contains("Poti")) << "all three inside their range";

    // The sensor's new positions, shown after the reconnect.
    for (int k = 0; k < 3; ++k) {
        EXPECT_NE(sensor().cells()[18 + k], 64);
        EXPECT_EQ(h.window().findChild<UpDown*>(QString("udPoti%1").arg(k))->position(), sensor().cells()[18 + k]);
    }
    // The gain counter and both reference counters each rise by exactly one.
    EXPECT_EQ(sensor().cells()[Cell::GainCalibrations], before[Cell::GainCalibrations] + 1);
    EXPECT_EQ(sensor().cells()[Cell::LowerRefCalibrations], before[Cell::LowerRefCalibrations] + 1);
    EXPECT_EQ(sensor().cells()[Cell::UpperRefCalibrations], before[Cell::UpperRefCalibrations] + 1);

    // 400 ms for the acknowledgement, 800 ms of adjusting; 500 ms before the reconnect.
    EXPECT_GE(h.frameStarts(kLowerFrame)[0] - h.frameStarts(kGainFrame)[0], 1200ms);
    const auto reads = h.frameStarts(kReadAllFrame);
    ASSERT_EQ(reads.size(), 4u) << "three of the references, one of the connect";
    // reads[2] is the last reference read-all and reads[3] is the connect's. The identify frame
    // rests at least 500 ms after reads[2].
    EXPECT_GE(h.frameStarts(kIdentifyFrame)[0] - reads[2], 500ms);
    EXPECT_TRUE(state().WarningsEnabled);
    EXPECT_TRUE(ui().bbKalPotis->isVisible());
}

TEST_F(GainCalibration, RestRunsWhateverBecameOfTheCommand)
{
    const struct Case {
        const char* name;
        bool warnings;
        bool answer;
        std::optional<sim::AnswerFault> fault;
        QStringList first; // lines before "Abgleich fertig !"
        bool beep;
        std::size_t gainFrames;
    } cases[] = {
        {"answer 0x00", true, true, sim::AnswerFault::WrongAck, {kDashes, kTransmissionFault}, true, 1},
        {"no answer", true, true, sim::AnswerFault::Silent, {kDashes, kTransmissionFault}, true, 1},
        {"question answered No", true, false, std::nullopt, {}, false, 0},
        {"warnings off asks nothing", false, false, std::nullopt, {kAccepted}, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainWindowHarness h;
        h.settings().setValue("Admin", 1);
        h.settings().setValue("Warning", c.warnings ? 1 : 0);
        h.openConnected();
        if (c.fault)
            h.sensor().faults().rules.push_back(sim::FaultRule(*c.fault).forCommand(0xEB));
        h.prompts.answerNext(c.answer);
        h.window().log().append("vorher");
        // "not asked" tells a question that never came apart from one asked over an empty log.
        QStringList logAtQuestion{"not asked"};
        h.prompts.whenAsked = [&] { logAtQuestion = h.logLines(); };
        const int lowerCount = h.sensor().cells()[Cell::LowerRefCalibrations];
        const int upperCount = h.sensor().cells()[Cell::UpperRefCalibrations];

        Click(h.ui().bbKalPotis);

        if (c.warnings) {
            EXPECT_TRUE(logAtQuestion.isEmpty()) << "the log is emptied before the question";
        }

        const QStringList lines = h.logLines();
        // At least the expected first lines plus one more, so the slice below cannot be short.
        ASSERT_GT(lines.size(), c.first.size() + 1);
        EXPECT_EQ(lines.mid(0, c.first.size() + 2), c.first + QStringList({kDone, kLowerStart}));
        EXPECT_TRUE(lines.contains(kConnected));
        EXPECT_EQ(h.prompts.beeps.size(), c.beep ? 1u : 0u);
        // No gain frame goes out when the question is answered No. Silence or a wrong
        // acknowledgement still leaves the single attempt on the wire.
        EXPECT_EQ(h.frameStarts(kGainFrame).size(), c.gainFrames);
        EXPECT_EQ(h.frameStarts(kLowerFrame).size(), 1u);
        EXPECT_EQ(h.frameStarts(kUpperFrame).size(), 1u);
        EXPECT_EQ(h.prompts.questions.size(), c.warnings ? 1 : 0);
        // WarningsEnabled ends as the Warning setting gave it, whatever happened in the run.
        EXPECT_EQ(h.window().state().WarningsEnabled, c.warnings);
        EXPECT_TRUE(h.ui().bbKalPotis->isVisible());
        EXPECT_EQ(h.sensor().cells()[Cell::LowerRefCalibrations], lowerCount + 1) << "both references taken";
        EXPECT_EQ(h.sensor().cells()[Cell::UpperRefCalibrations], upperCount + 1);
    }
}

TEST(GainCalibrationUnopened, LinkThatCannotBeOpenedSkipsOnlyTheCommand)
{
    MainWindowHarness h;
    h.settings().setValue("Admin", 1);
    h.settings().setValue("Warning", 0);
    h.addAdapter();
    sim::AdapterOptions busy = MainWindowHarness::SensorReady();
    busy.word67 = 0x4321;
    sim::SimAdapter& second = h.addAdapter(busy);
    h.openConnected();
    second.openFails = true;
    // Choosing adapter 1, which cannot be opened, closes the link before the calibration starts.
    QTest::keyClick(h.ui().cbCom, Qt::Key_Down);

    Click(h.ui().bbKalPotis);

    const QStringList lines = h.logLines();
    ASSERT_FALSE(lines.isEmpty());
    const qsizetype done = lines.indexOf(kDone);
    ASSERT_GE(done, 0);
    // The skipped gain command logs no transmission fault.
    EXPECT_FALSE(lines.mid(0, done).contains(kTransmissionFault));
    // Three no-answer lines after "Abgleich fertig !": one for each reference and one for their
    // read-all.
    EXPECT_EQ(lines.mid(done + 1).count(kNoAnswer), 3) << "both references and their read-all";
    EXPECT_FALSE(h.window().state().WarningsEnabled);
    EXPECT_TRUE(h.ui().bbKalPotis->isVisible());
}

TEST(GainCalibrationEnds, PotentiometersAtAnEndAreReported)
{
    const struct Case {
        const char* name;
        std::function<void(sim::SimMeasurement&)> channels;
        std::array<int, 3> positions;
        QStringList last; // the log's last lines
    } cases[] = {
        // Channel 0 needs exactly 128, channel 1 127, channel 2 reads above
        // the target with nothing in front and needs 0.
        {"at the limits",
         [](sim::SimMeasurement& m) {
             m.setSpan(0, 630);
             m.setSpan(1, 620);
             m.setBase(2, 900);
         },
         {128, 127, 0},
         {"Poti2, niedrigster Wert erreicht !", "Poti0, höchster Wert erreicht !"}},
        {"Poti1 at 0, Poti2 at 200",
         [](sim::SimMeasurement& m) {
             m.setBase(1, 900);
             m.setSpan(2, 399);
         },
         {-1, 0, 200},
         {"Poti1, niedrigster Wert erreicht !", "Poti2, höchster Wert erreicht !"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainWindowHarness h;
        h.settings().setValue("Admin", 1);
        h.openConnected();
        c.channels(h.sensor().measurement());
        h.prompts.answerNext(true);

        Click(h.ui().bbKalPotis);

        const std::array<UpDown*, 3> potis{h.ui().udPoti0, h.ui().udPoti1, h.ui().udPoti2};
        for (int k = 0; k < 3; ++k)
            if (c.positions[k] >= 0) {
                EXPECT_EQ(potis[k]->position(), c.positions[k]) << k;
            }
        const QStringList lines = h.logLines();
        ASSERT_GE(lines.size(), c.last.size());
        // The end reports are the log's last lines, in the order the case gives.
        EXPECT_EQ(lines.mid(lines.size() - c.last.size()), c.last);
        EXPECT_FALSE(lines.mid(0, lines.size() - c.last.size()).join('\n').contains("Poti"));
    }
}

TEST_F(GainCalibration, FailedReconnectLeavesTheNextReadAudible)
{
    // Silencing the command that kIdentifyFrame starts with makes the closing reconnect fail.
    sensor().faults().rules.push_back(sim::FaultRule(sim::AnswerFault::Silent).forCommand(0xF0));
    h.prompts.answerNext(true);
    Click(ui().bbKalPotis);
    ASSERT_TRUE(h.logLines().contains("NICHT verbunden(1) !"));
    h.clearLog();

    Click(ui().bbRead);

    // The next read runs as usual and logs only its success line.
    EXPECT_EQ(h.logLines(), QStringList({"Gerät wurde ausgelesen!"}));
}

TEST_F(GainCalibration, WindowPaintsThroughoutAndACloseWaitsForTheEnd)
{
    MainWindow& w = h.window();
    PaintRecorder recorder(h.clock);
    ui().lblInfo1->installEventFilter(&recorder);
    h.prompts.answerNext(true);
    bool asked = false;
    bool openAfterRequest = false;
    h.onIdle([&] {
        // Asks for a repaint on every idle pass, so the recorder sees paints in each waiting
        // stage.
        ui().lblInfo1->update();
        if (!asked && h.logLines().contains(kDone)) {
            asked = true;
            // The close is asked for in the middle of the run. The window is still visible
            // straight afterwards, and it closes only after the reconnect.
            w.close();
            openAfterRequest = w.isVisible();
        }
    });

    Click(ui().bbKalPotis);

    ASSERT_TRUE(asked);
    EXPECT_TRUE(openAfterRequest) << "the close waited for the calibration";
    EXPECT_TRUE(h.logLines().contains(kConnected)) << "the calibration ran to its end";
    EXPECT_FALSE(w.isVisible());
    // Once the window has closed, adapter 0 is no longer open.
    EXPECT_FALSE(h.driver.adapter(0).isOpen());

    // Painted while the sensor adjusted, during the references and during the reconnect.
    const auto paintedBetween = [&](Clock::Time from, Clock::Time to) {
        return std::any_of(recorder.paints.begin(), recorder.paints.end(),
                           [&](Clock::Time t) { return t > from && t < to; });
    };
    const auto gain = h.frameStarts(kGainFrame).at(0);
    const auto lower = h.frameStarts(kLowerFrame).at(0);
    const auto identify = h.frameStarts(kIdentifyFrame).at(0);
    EXPECT_TRUE(paintedBetween(gain, lower));
    EXPECT_TRUE(paintedBetween(lower, identify));
    // The extra millisecond counts paints made at the very last moment.
    EXPECT_TRUE(paintedBetween(identify, h.clock.now() + 1ms));
}
