/*
 * Drives the reference-calibration buttons of the main window against a simulated sensor. Each
 * test checks what the person sees, what is logged, what goes over the line and what the sensor
 * stores. Tests on the aliased fixture use its harness h, through which they reach a connected
 * sensor: answerNext sets the reply to the next confirmation prompt, and prompts records the
 * questions and beeps. Tests that need their own settings or adapters build a fresh
 * MainWindowHarness instead. onIdle callbacks run while the window waits on the simulated clock,
 * which lets the tests look at the controls in the middle of a step, and frameStarts and
 * lastAnswerEndBefore give the times behind the pause checks.
 */
#include "CalibrationWindow.h"

#include <functional>
#include <vector>

using namespace kuvot;
using namespace kuvot::test;
using namespace std::chrono_literals;

namespace {

// Compared whole against prompts.questions, so each button must ask exactly this text, trailing
// newline included.
const QString kLowerQuestion = "ACHTUNG:\nAbgleich für unteren Referenzwert ausführen?\n";
const QString kUpperQuestion = "ACHTUNG:\nAbgleich für oberen Referenzwert ausführen?\n";
const QString kBothQuestion = "ACHTUNG:\nAbgleich für die Referenzwerte ausführen?\n";

using ReferenceCalibration = CalibrationWindow;

} // namespace

// Answering Yes runs the step; the value the sensor stored is read back from its cells and must
// match both the log line and the editor.
TEST_F(ReferenceCalibration, LowerStepStoresTheSensorsValueAndReadsItBack)
{
    h.prompts.answerNext(true);
    bool busyLooked = false;
    h.onIdle([&] {
        // The frame count gates the check to a wait after the calibration frame went out, and
        // busyLooked makes it run once, so the controls are seen locked mid-step rather than only
        // at the end.
        if (!busyLooked && frames(kLowerFrame) == 1) {
            busyLooked = true;
            EXPECT_FALSE(h.window().isEnabled());
            EXPECT_TRUE(ui().bbLevel0->isHidden());
        }
    });

    Click(ui().bbLevel0);

    // Taken from the sensor's cells after the click, so the expected log line and editor value
    // follow whatever the simulation stored instead of a fixed number.
    const int stored = Word(sensor().cells(), 0);
    EXPECT_TRUE(busyLooked);
    EXPECT_EQ(h.prompts.questions, QStringList({kLowerQuestion}));
    EXPECT_EQ(h.logLines(), QStringList({kLowerStart, QString("Abgleich OK -> %1").arg(stored)}))
        << "the read-all after it is quiet";
    EXPECT_NEAR(stored, 531, 20);
    EXPECT_EQ(ui().udRef0->position(), stored);
    EXPECT_EQ(sensor().cells()[Cell::LowerRefCalibrations], 3);
    const auto reads = h.frameStarts(kReadAllFrame);
    ASSERT_EQ(reads.size(), 1u);
    // The single read-all starts at least 400 ms after the calibration frame, giving the sensor
    // time before its cells are read.
    EXPECT_GE(reads[0] - h.frameStarts(kLowerFrame)[0], 400ms);
    // The purge and the settling pause close the step after the read.
    EXPECT_GE(h.clock.now() - h.lastAnswerEndBefore(h.clock.now()), 250ms);
    EXPECT_TRUE(h.window().isEnabled());
    EXPECT_TRUE(ui().bbLevel0->isVisible());
    EXPECT_TRUE(h.prompts.beeps.empty());
}

TEST_F(ReferenceCalibration, UpperStepTakesTheTemperatureReferenceToo)
{
    // The simulated sensor reports 3000 as the reading and 600 as the temperature ADC value; both
    // must reach the sensor's cells or the editors unchanged.
    sensor().faults().referenceReading = 3000;
    sensor().measurement().setTemperatureAdc(600);
    h.prompts.answerNext(true);

    Click(ui().bbLevel1);

    EXPECT_EQ(h.prompts.questions, QStringList({kUpperQuestion}));
    EXPECT_EQ(h.logLines(), QStringList({kUpperStart, "Abgleich OK -> 3000"}));
    EXPECT_EQ(Word(sensor().cells(), 2), 3000);
    EXPECT_EQ(ui().udRef1->position(), 3000);
    EXPECT_EQ(ui().udADC_TempRef->position(), 600);
    EXPECT_EQ(sensor().cells()[Cell::UpperRefCalibrations], 3);
}

TEST_F(ReferenceCalibration, EveryFailureRowRestoresTheControls)
{
    // stored records only whether the first four cells differ after the step; for example, a
    // silent answer to the lower frame still leaves the sensor with a new value, while a short
    // answer to the upper one does not.
    const struct Case {
        const char* name;
        QPushButton* Ui::MainWindow::*button;
        std::function<void(sim::SimSensor&)> setup;
        QStringList lines; // after the start line
        bool beep;
        bool stored; // whether the sensor took a new reference all the same
    } cases[] = {
        {"silence", &Ui::MainWindow::bbLevel0,
         [](sim::SimSensor& s) { s.faults().rules.push_back(sim::FaultRule().forCommand(0xEE)); },
         {kDashes, kTransmissionFault}, true, true},
        {"short answer", &Ui::MainWindow::bbLevel1,
         [](sim::SimSensor& s) {
             s.faults().rules.push_back(sim::FaultRule(sim::AnswerFault::Short).forCommand(0xEF));
         },
         {kDashes, kTransmissionFault}, true, false},
        {"wrong checksum", &Ui::MainWindow::bbLevel0,
         [](sim::SimSensor& s) {
             s.faults().rules.push_back(sim::FaultRule(sim::AnswerFault::BadChecksum).forCommand(0xEE));
         },
         {kDashes, kTransmissionFault}, true, true},
        {"lower too close: 0x01 0x00 0x01 0x02", &Ui::MainWindow::bbLevel0,
         [](sim::SimSensor& s) {
             s.faults().referenceReading = 256;
             // With a reading of 256 and the stored upper reference at 300, the two are 44 apart;
             // the window must refuse this with an error line and store nothing.
             s.cells()[2] = 0x01;
             s.cells()[3] = 0x2C; // Ref1 300
         },
         {"FEHLER: Differenz zu Referenz Max zu klein -> 256"}, false, false},
        {"upper too close", &Ui::MainWindow::bbLevel1,
         [](sim::SimSensor& s) { s.faults().referenceReading = 600; }, // Ref0 531
         {"FEHLER: Differenz zu Referenz Min zu klein -> 600"}, false, false},
        {"other status", &Ui::MainWindow::bbLevel1, [](sim::SimSensor& s) { s.faults().calibrationStatus = 2; }, {},
         false, false},
    };
    // Each case gets a fresh harness so one case's fault rules and stored cells cannot reach the
    // next; Warning 0 skips the confirmation question, which is why no answer is queued and no
    // question may be recorded.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainWindowHarness h;
        h.settings().setValue("Admin", 1);
        h.settings().setValue("Warning", 0);
        h.openConnected();
        c.setup(h.sensor());
        const int shownRef0 = h.ui().udRef0->position();
        const int shownRef1 = h.ui().udRef1->position();
        // Snapshot of the first four cells, the ones compared at the end to decide whether the
        // sensor took a new reference.
        const std::vector<std::uint8_t> references(h.sensor().cells().begin(), h.sensor().cells().begin() + 4);
        QPushButton* button = h.ui().*c.button;
        // A stray byte after the answer, before the program reads it: the
        // purge that ends the step must take it away.
        sim::SimLine& line = h.driver.adapter(0).line();
        bool strayScheduled = false;
        // Runs on the first idle after bytes have left the window, so the stray byte is timed from
        // the step's own frame rather than from the start of the test.
        h.onIdle([&] {
            if (strayScheduled || h.sentBytes().empty())
                return;
            strayScheduled = true;
            const Clock::Time at = h.clock.now() + 320ms;
            line.schedule(at, [&line, at] { line.sendFromSensor({0x55}, at); });
        });

        Click(button);

        const QStringList lines = h.logLines();
        ASSERT_FALSE(lines.isEmpty());
        // The first line is the start line, whatever its text, so only the lines after it are
        // compared with the case.
        EXPECT_EQ(lines.mid(1), c.lines);
        EXPECT_EQ(h.prompts.beeps.size(), c.beep ? 1u : 0u);
        // A failed step must not go on to read the sensor, so the shown references stay those read
        // before the click.
        EXPECT_TRUE(h.frameStarts(kReadAllFrame).empty()) << "no read-all";
        EXPECT_EQ(h.ui().udRef0->position(), shownRef0);
        EXPECT_EQ(h.ui().udRef1->position(), shownRef1);
        EXPECT_TRUE(h.window().isEnabled());
        EXPECT_TRUE(button->isVisible());
        EXPECT_TRUE(h.prompts.questions.isEmpty());
        // Delivers everything scheduled up to now, so a stray byte that was not purged would show
        // in received().
        line.advanceTo(h.clock.now());
        EXPECT_EQ(line.received(), 0u) << "purged";
        EXPECT_GE(h.clock.now() - h.lastAnswerEndBefore(h.clock.now()), 250ms) << "the settling pause";
        EXPECT_EQ(std::vector<std::uint8_t>(h.sensor().cells().begin(), h.sensor().cells().begin() + 4) != references,
                  c.stored)
            << "the sensor's reference cells";
    }
}

// Uses the same 600 reading as the upper too close case, against the lower reference that case
// gives as 531.
TEST_F(ReferenceCalibration, TooCloseKeepsTheSensorsReference)
{
    sensor().faults().referenceReading = 600;
    const sim::Cells before = sensor().cells();
    h.prompts.answerNext(true);
    Click(ui().bbLevel1);
    EXPECT_EQ(Word(sensor().cells(), 2), Word(before, 2));
    EXPECT_EQ(sensor().cells()[Cell::UpperRefCalibrations], before[Cell::UpperRefCalibrations] + 1)
        << "a refused calibration is counted all the same";
}

// No answer is queued, and the checks expect the No path: each button asks its question and then
// sends and logs nothing.
TEST_F(ReferenceCalibration, AnswerNoSendsAndLogsNothing)
{
    for (QPushButton* button : {ui().bbLevel0, ui().bbLevel1}) {
        Click(button);
        EXPECT_TRUE(h.logLines().isEmpty());
        EXPECT_TRUE(h.sentBytes().empty());
        EXPECT_TRUE(button->isVisible());
    }
    EXPECT_EQ(h.prompts.questions, QStringList({kLowerQuestion, kUpperQuestion}));
}

// Builds its own harness with two adapters, connects to the first and then makes the second fail
// to open, so the step starts with no link at all.
TEST(ReferenceCalibrationUnopened, LinkThatCannotBeOpenedIsReported)
{
    MainWindowHarness h;
    h.settings().setValue("Admin", 1);
    h.settings().setValue("Warning", 0);
    h.addAdapter();
    sim::AdapterOptions busy = MainWindowHarness::SensorReady();
    busy.word67 = 0x4321;
    sim::SimAdapter& second = h.addAdapter(busy);
    h.openConnected();
    second.openFails = true; // taken by another program after the search
    // The person picks the busy adapter: the link is closed, the buttons stay.
    QTest::keyClick(h.ui().cbCom, Qt::Key_Down);
    // Moving the box to the busy adapter must close the link even though the new one did not open.
    ASSERT_EQ(h.window().state().LinkHandle, 0u);
    // Cleared so the first line checked is the step's own start line.
    h.clearLog();

    Click(h.ui().bbLevel0);

    const QStringList lines = h.logLines();
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines.first(), kLowerStart);
    // Only the last two lines are pinned; unlike the transmission failures in the table above,
    // this report comes without a beep.
    EXPECT_EQ(lines.mid(lines.size() - 2), QStringList({kDashes, kNoAnswer}));
    EXPECT_TRUE(h.prompts.beeps.empty());
    // sentBytes(1) looks at the second adapter, the one chosen, which must have received nothing.
    EXPECT_TRUE(h.sentBytes(1).empty());
    EXPECT_TRUE(h.window().isEnabled());
    EXPECT_TRUE(h.ui().bbLevel0->isVisible());
}

TEST_F(ReferenceCalibration, BothAskOnceAndReadThreeTimes)
{
    // Taken before the click so the check after it can show that none of the three reads counted.
    const int before = h.window().state().ReadCounter;
    h.prompts.answerNext(true);
    bool hiddenThroughout = true;
    // Checked on every idle, so one moment with bbLevel shown during either step fails the test.
    h.onIdle([&] { hiddenThroughout = hiddenThroughout && ui().bbLevel->isHidden(); });

    Click(ui().bbLevel);

    EXPECT_EQ(h.prompts.questions, QStringList({kBothQuestion}));
    const QStringList lines = h.logLines();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], kLowerStart);
    EXPECT_TRUE(lines[1].startsWith("Abgleich OK -> "));
    EXPECT_EQ(lines[2], kUpperStart);
    EXPECT_TRUE(lines[3].startsWith("Abgleich OK -> "));
    EXPECT_EQ(frames(kLowerFrame), 1u);
    EXPECT_EQ(frames(kUpperFrame), 1u);
    EXPECT_EQ(frames(kReadAllFrame), 3u);
    EXPECT_EQ(h.window().state().ReadCounter, before) << "all three reads quiet";
    EXPECT_TRUE(state().WarningsEnabled);
    EXPECT_TRUE(hiddenThroughout) << "bbLevel hidden while both run";
    EXPECT_TRUE(ui().bbLevel->isVisible());
}

TEST_F(ReferenceCalibration, BothRestoreTheWarningsAndShowTheirButtonsOnEveryPath)
{
    // calibrations is the expected count of lower frames and of upper frames, reads that of
    // read-alls. Answering No with warnings on still gives one read-all but no calibration frame;
    // with warnings off there is one frame of each and three reads; and a lower step failing its
    // checksum still lets the upper one run, for two reads.
    const struct Case {
        const char* name;
        bool warnings;
        bool answer;
        bool lowerFails;
        std::size_t calibrations; // frames of each kind
        std::size_t reads;
    } cases[] = {
        {"No still reads", true, false, false, 0, 1},
        {"warnings off asks nothing", false, false, false, 1, 3},
        {"upper runs after a failed lower", true, true, true, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainWindowHarness h;
        h.settings().setValue("Admin", 1);
        h.settings().setValue("Warning", c.warnings ? 1 : 0);
        h.openConnected();
        if (c.lowerFails)
            h.sensor().faults().rules.push_back(sim::FaultRule(sim::AnswerFault::BadChecksum).forCommand(0xEE));
        // Hidden as after switching the administrator mode on by command:
        // each step shows its own button at its end.
        h.ui().bbLevel0->hide();
        h.ui().bbLevel1->hide();
        h.prompts.answerNext(c.answer);

        Click(h.ui().bbLevel);

        EXPECT_EQ(h.prompts.questions.size(), c.warnings ? 1 : 0);
        EXPECT_EQ(h.frameStarts(kLowerFrame).size(), c.calibrations);
        EXPECT_EQ(h.frameStarts(kUpperFrame).size(), c.calibrations);
        EXPECT_EQ(h.frameStarts(kReadAllFrame).size(), c.reads);
        // The Both action must leave WarningsEnabled as the setting put it, whether it asked, ran
        // or failed.
        EXPECT_EQ(h.window().state().WarningsEnabled, c.warnings);
        EXPECT_TRUE(h.ui().bbLevel->isVisible());
        EXPECT_EQ(h.ui().bbLevel0->isVisible(), c.calibrations > 0);
        EXPECT_EQ(h.ui().bbLevel1->isVisible(), c.calibrations > 0);
        // Only the No row with warnings on is checked for an empty log; in the other rows the
        // steps write their own lines.
        if (!c.answer && c.warnings) {
            EXPECT_TRUE(h.logLines().isEmpty()) << "the read-all after No is quiet";
        }
    }
}
