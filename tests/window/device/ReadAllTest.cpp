/*
 * Tests the read of the whole sensor through bbRead: what the decoded answer puts into the device
 * image, the editors, the labels and the two charts, and how failures are reported. Each test
 * opens a connected harness, changes the simulated sensor's cells, measurement overrides or fault
 * rules, clicks bbRead and compares the window afterwards. The helpers read chart contents back:
 * Bars finds the first bar set, BarValues lists its values and LevelMarks maps each line series'
 * colour to its first point's height. SkipDecode and QuietRead change one read and are cleared
 * after it, even after a failed one. A read makes at most three attempts, and ExpectFailurePath
 * checks the shared outcome when all three fail.
 */
#include "support/MainWindowHarness.h"
#include "window/form/Colors.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <gtest/gtest.h>

using namespace kuvot;
using namespace kuvot::test;

namespace {

constexpr std::array<std::uint8_t, 3> kReadAll{0xED, 0xFF, 0xEC};

QString Label(MainWindow& w, const char* name)
{
    return w.findChild<QLabel*>(QString::fromLatin1(name))->text();
}

// Returns the first set of the first bar series in the chart. It returns nullptr when the chart
// has no bar series or that series has no sets, because QList::value gives a default.
QBarSet* Bars(QChartView& view)
{
    for (QAbstractSeries* series : view.chart()->series())
        if (auto* bars = qobject_cast<QBarSeries*>(series))
            return bars->barSets().value(0);
    return nullptr;
}

// Returns an empty list when Bars finds no set, so a chart without bars compares unequal to any
// expected values instead of dereferencing null.
QList<qreal> BarValues(QChartView& view)
{
    QList<qreal> values;
    QBarSet* set = Bars(view);
    for (int i = 0; set && i < set->count(); ++i)
        values << set->at(i);
    return values;
}

// The level marks of Chart1: height by the colour of the series that shows it.
std::map<QString, qreal> LevelMarks(QChartView& view)
{
    // Series with no points are skipped. If two series share a colour, only the later one's height
    // remains.
    std::map<QString, qreal> marks;
    for (QAbstractSeries* series : view.chart()->series())
        if (auto* line = qobject_cast<QLineSeries*>(series); line && line->count() > 0)
            marks[line->color().name()] = line->at(0).y();
    return marks;
}

// In the cases below, red marks LevelMin and lime marks LevelMax, e.g. 800 and 1600.
const QString kRed = "#ff0000";
const QString kLime = "#00ff00";

// Copies the window's device image into a vector so it compares directly with plain byte vectors.
std::vector<std::uint8_t> Image(MainWindow& w)
{
    return {w.state().DeviceImage.bytes.begin(), w.state().DeviceImage.bytes.end()};
}

// The shared outcome of a read whose attempts all failed. The log ends with the separator and the
// two failure messages, and the version and hardware labels show placeholders. One exclamation
// beep sounds, ReadDone is false and polling is stopped.
void ExpectFailurePath(MainWindowHarness& h)
{
    const QStringList lines = h.logLines();
    // Asserted so that the comparison of the last three lines never runs on a shorter log.
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines.mid(lines.size() - 3), QStringList({QString(71, '-'), "Keine oder falsche Antwort vom Gerät !!!",
                                                        "Möglicherweise falsche Version"}));
    EXPECT_EQ(h.ui().lblVersion->text(), "V?.?");
    EXPECT_EQ(h.ui().lblHWID->text(), "HW?");
    EXPECT_EQ(h.prompts.beeps, std::vector<Prompts::Beep>{Prompts::Beep::Exclamation});
    EXPECT_FALSE(h.window().state().ReadDone);
    EXPECT_FALSE(h.window().timer1().isActive());
    EXPECT_FALSE(h.ui().sbAbfrage->isChecked());
}

} // namespace

TEST(ReadAll, UserReadShowsTheSensorAndCountsItself)
{
    MainWindowHarness h;
    MainWindow& w = h.openConnected();
    // The read inside openConnected has already been counted once, without logging.
    ASSERT_EQ(w.state().ReadCounter, 1) << "the connect's read is quiet";
    sim::SimSensor& sensor = h.sensor();
    // 9 is more than tbZyklen offers; both the image and the editor end up at 6.
    sensor.cells()[8] = 9;  // more cycles than the editor offers
    sensor.cells()[15] = 51;
    auto& fields = sensor.measurement().overrides;
    fields[24] = 511;             // P0
    fields[28] = 0;               // P2
    fields[30] = 512;             // ADCTemp
    fields[32] = 100;             // Max0From
    fields[34] = 900;             // Max0To
    fields[36] = 700;             // Max0
    fields[42] = 650;             // Max1
    fields[48] = 600;             // Max2
    fields[52] = 0x8000;          // Status 0x80: exponent 4, output off; DynTime 0
    fields[58] = 800;             // LevelMin
    fields[60] = 1600;            // LevelMax
    fields[66] = 512;             // DACLin
    fields[68] = 1234;            // SummeTK
    ResetBackground(*h.ui().gbDongle);

    h.ui().bbRead->click();

    EXPECT_EQ(h.logLines(), QStringList({"Gerät wurde ausgelesen!"}));
    EXPECT_EQ(h.ui().edComment->text(), "Ausgelesene Werte Nr.1");
    // The first 24 cells form the device image. Only cell 8 differs, showing 6 instead of the
    // sensor's 9.
    std::vector<std::uint8_t> expected(sensor.cells().begin(), sensor.cells().begin() + 24);
    expected[8] = 6;
    EXPECT_EQ(Image(w), expected);
    EXPECT_EQ(h.ui().tbZyklen->value(), 6);
    EXPECT_EQ(h.ui().udSteigungMin->position(), 51);
    EXPECT_EQ(h.ui().edSteigungMin->text(), "98");

    EXPECT_EQ(Label(w, "lblInfo1"), "P0 :511(50/50%)");
    EXPECT_EQ(Label(w, "lblInfo3"), "P2 :0(0/100%)[16Z]");
    EXPECT_EQ(Label(w, "lblInfo5"), "ADCTemp:512(ca.39°C)");
    EXPECT_EQ(Label(w, "lblInfo6"), "Max0 :700(100...900)");
    EXPECT_EQ(Label(w, "lblInfo17"), "DACLin.:512(5.00V)");
    EXPECT_EQ(Label(w, "lblInfo15"), "Statisch");
    EXPECT_EQ(BarValues(*h.ui().Chart2), QList<qreal>({700, 650, 600}));
    EXPECT_EQ(BarValues(*h.ui().Chart1), QList<qreal>({1234})) << "SummeTK without strip-edge control";
    // The bar is teal while the status byte has the output off; the second read, with the output
    // on, turns it magenta.
    EXPECT_EQ(Bars(*h.ui().Chart1)->color(), QColor(0, 128, 128));
    EXPECT_EQ(LevelMarks(*h.ui().Chart1), (std::map<QString, qreal>{{kRed, 800}, {kLime, 1600}}));

    // ResetBackground above ensures that this green comes from the read itself.
    EXPECT_EQ(Background(*h.ui().gbDongle), StatusColor::Green);
    EXPECT_TRUE(h.ui().bbSend->isEnabled());
    EXPECT_TRUE(h.ui().bbRead->isEnabled());
    EXPECT_TRUE(w.state().ReadDone);

    // The output switches on between two reads; the counter goes on.
    fields[52] = 0x8100;
    h.ui().bbRead->click();
    // The comment shows the counter before the read adds one. Counter 1 gives Nr.1 and leaves 2;
    // then 2 gives Nr.2 and leaves 3.
    EXPECT_EQ(h.ui().edComment->text(), "Ausgelesene Werte Nr.2");
    EXPECT_EQ(Bars(*h.ui().Chart1)->color(), QColor(255, 0, 255));
    EXPECT_EQ(w.state().ReadCounter, 3);
}

// One display case: the value written to the status word field (status byte 0, DynTime in the low
// byte), whether cell 9 gets the strip-edge bit, and the expected labels, level marks and single
// bar value.
struct ViewCase {
    const char* name;
    std::uint8_t dynTime;
    bool bkr;
    const char* lblInfo15;
    const char* lblInfo10;
    std::map<QString, qreal> marks;
    qreal bar;
};

class ReadAllView : public ::testing::TestWithParam<ViewCase> {};

TEST_P(ReadAllView, ChoosesStaticOrDynamicView)
{
    const ViewCase& c = GetParam();
    MainWindowHarness h;
    MainWindow& w = h.openConnected();
    // Sets the strip-edge bit in cell 9 that the DynamicWithStripEdge case needs.
    if (c.bkr)
        h.sensor().cells()[9] |= 0x20;
    auto& fields = h.sensor().measurement().overrides;
    fields[52] = c.dynTime;
    fields[54] = 400;  // RefMin
    fields[58] = 800;  // LevelMin
    fields[60] = 1600; // LevelMax
    fields[66] = 900;  // DACLin
    fields[68] = 1234; // SummeTK

    h.ui().bbRead->click();

    EXPECT_EQ(Label(w, "lblInfo15"), c.lblInfo15);
    EXPECT_EQ(Label(w, "lblInfo10"), c.lblInfo10);
    EXPECT_EQ(LevelMarks(*h.ui().Chart1), c.marks);
    EXPECT_EQ(BarValues(*h.ui().Chart1), QList<qreal>({c.bar}));
}

// DynTime 0 gives the static view with level marks and RefMin, and 20 gives Dyn=20ms with neither.
// With the strip-edge bit, 20 still gives the static view, and the bar shows DACLin 900 instead of
// SummeTK 1234.
INSTANTIATE_TEST_SUITE_P(
    Views, ReadAllView,
    ::testing::Values(ViewCase{"Static", 0, false, "Statisch", "RefMin   :400", {{kRed, 800}, {kLime, 1600}}, 1234},
                      ViewCase{"Dynamic", 20, false, "Dyn=20ms", "", {}, 1234},
                      // Strip-edge control: static view, and the bar is the analogue output.
                      ViewCase{"DynamicWithStripEdge", 20, true, "Statisch", "RefMin   :400", {{kRed, 800}, {kLime, 1600}}, 900}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadAll, AllZeroBlockIsAcceptedWithoutATemperature)
{
    MainWindowHarness h;
    MainWindow& w = h.openConnected();
    // Zeroes every word field from offset 0 through 72.
    for (int offset = 0; offset <= 72; offset += 2)
        h.sensor().measurement().overrides[offset] = 0;
    h.ui().bbRead->click();
    EXPECT_TRUE(w.state().ReadDone);
    // With ADCTemp 0 the label drops the temperature part that a value of 512 gets.
    EXPECT_EQ(Label(w, "lblInfo5"), "ADCTemp:0");
    EXPECT_EQ(Image(w), std::vector<std::uint8_t>(24, 0));
    EXPECT_EQ(h.ui().lblVersion->text(), "V0.0");
}

TEST(ReadAll, VerificationReadChangesNothingShown)
{
    MainWindowHarness h;
    MainWindow& w = h.openConnected();
    const auto image = Image(w);
    const QString label = Label(w, "lblInfo1");
    const QList<qreal> maxima = BarValues(*h.ui().Chart2);
    h.sensor().cells()[15] = 51;
    h.sensor().measurement().overrides[24] = 1;
    h.sensor().measurement().overrides[36] = 1;
    ResetBackground(*h.ui().gbDongle);

    // SkipDecode makes this a verification read: the answer is received, but nothing is decoded
    // into the window.
    w.state().SkipDecode = true;
    h.ui().bbRead->click();

    EXPECT_TRUE(w.state().ReadDone);
    EXPECT_FALSE(w.state().SkipDecode);
    EXPECT_EQ(Image(w), image);
    // Still the 47 set by the connect, not the sensor's new 51.
    EXPECT_EQ(h.ui().udSteigungMin->position(), 47);
    EXPECT_EQ(Label(w, "lblInfo1"), label);
    EXPECT_EQ(BarValues(*h.ui().Chart2), maxima);
    EXPECT_EQ(Background(*h.ui().gbDongle), StatusColor::Green);
    EXPECT_EQ(w.state().AnswerBuffer[15], 51) << "the answer is left for the caller";
    EXPECT_TRUE(h.logLines().isEmpty());
}

struct AttemptCase {
    const char* name;
    sim::AnswerFault fault;
    int spoiled; // answers spoiled; -1 all
    bool succeeds;
};

class ReadAllAttempts : public ::testing::TestWithParam<AttemptCase> {};

// Every case sends exactly three read frames. With two spoiled answers the third attempt succeeds;
// with all spoiled, the read fails.
TEST_P(ReadAllAttempts, TriesThreeTimesAtMost)
{
    const AttemptCase& c = GetParam();
    MainWindowHarness h;
    MainWindow& w = h.openConnected();
    const auto image = Image(w);
    const QString comment = h.ui().edComment->text();
    h.sensor().cells()[15] = 51;
    // The rule targets the read command only, and only() caps how many answers it spoils.
    h.sensor().faults().rules.push_back(sim::FaultRule(c.fault).forCommand(0xED).only(c.spoiled));

    h.ui().bbRead->click();

    EXPECT_EQ(h.frameStarts(kReadAll).size(), 3u);
    EXPECT_TRUE(h.ui().bbRead->isEnabled());
    if (c.succeeds) {
        EXPECT_EQ(h.logLines(), QStringList({"Gerät wurde ausgelesen!"})) << "no word of the failed attempts";
        EXPECT_TRUE(h.prompts.beeps.empty());
        EXPECT_EQ(h.ui().lblVersion->text(), "V2.3");
        EXPECT_EQ(h.ui().udSteigungMin->position(), 51);
    } else {
        ExpectFailurePath(h);
        EXPECT_EQ(h.logLines().size(), 3);
        // lblWVer keeps the value from the connect, even though the version labels are reset.
        EXPECT_EQ(h.ui().lblWVer->text(), "V2.5x") << "the required version is left alone";
        EXPECT_EQ(Image(w), image) << "a failed read leaves the image";
        EXPECT_EQ(h.ui().udSteigungMin->position(), 47);
        EXPECT_EQ(h.ui().edComment->text(), comment) << "no count for a failed read";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ReadAllAttempts,
    ::testing::Values(AttemptCase{"TwoBadChecksums", sim::AnswerFault::BadChecksum, 2, true},
                      AttemptCase{"TwoShortAnswers", sim::AnswerFault::Short, 2, true},
                      AttemptCase{"TwoSilences", sim::AnswerFault::Silent, 2, true},
                      AttemptCase{"BadChecksums", sim::AnswerFault::BadChecksum, -1, false},
                      AttemptCase{"ShortAnswers", sim::AnswerFault::Short, -1, false},
                      AttemptCase{"Silent", sim::AnswerFault::Silent, -1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadAll, SilentSensorCostsTheReadTimeOutPerAttempt)
{
    MainWindowHarness h;
    h.openConnected();
    h.sensor().faults().rules.push_back(sim::FaultRule(sim::AnswerFault::Silent).forCommand(0xED));
    const long long start = h.nowMs();
    h.ui().bbRead->click();
    // The echo comes back; each answer read waits out its 1500 ms.
    EXPECT_GE(h.nowMs() - start, 3 * 1500);
    // The extra 100 ms per attempt is slack for the echo and frame times on top of the timeout.
    EXPECT_LT(h.nowMs() - start, 3 * 1600);
}

TEST(ReadAll, AdapterThatCannotBeOpenedFailsWithoutSendingAFrame)
{
    MainWindowHarness h;
    h.addAdapter();
    MainWindow& w = h.open();
    // Opening fails on the first attempt to take the adapter, so the read stops before sending
    // anything.
    h.driver.adapter(0).openFails = true;
    h.clearLog();
    // The slot is called directly, not through the button.
    w.bbReadClick();
    EXPECT_TRUE(h.sentBytes().empty());
    // The port combo turns red for the adapter that could not be opened.
    EXPECT_EQ(Background(*h.ui().cbCom), StatusColor::Red);
    ExpectFailurePath(h);
}

TEST(ReadAll, UnpluggedAdapterFailsAndTheNextSearchRecovers)
{
    MainWindowHarness h;
    MainWindow& w = h.openConnected();
    // Unplugging during the session makes the read fail along the common failure path.
    h.driver.adapter(0).unplug();
    h.ui().bbRead->click();
    ExpectFailurePath(h);

    h.driver.adapter(0).plugIn();
    // After plugging back in, a new search and connect are enough for the next read to succeed.
    h.ui().bbSearchCom->click();
    h.ui().bbConnect->click();
    h.clearLog();
    h.ui().bbRead->click();
    EXPECT_TRUE(w.state().ReadDone);
    EXPECT_EQ(h.logLines(), QStringList({"Gerät wurde ausgelesen!"}));
}

TEST(ReadAll, TraceListsEveryByteButTheChecksum)
{
    MainWindowHarness h;
    MainWindow& w = h.openConnected();
    w.state().DebugTrace = true;
    h.sensor().cells()[9] = 0xA5;
    h.ui().bbRead->click();
    const QStringList lines = h.logLines();
    // 74 address lines, Adr:0 to Adr:73, then the success message. The checksum gets no line.
    ASSERT_EQ(lines.size(), 75);
    EXPECT_EQ(lines[0], "Adr:0 -> 0x02 (2)");
    EXPECT_EQ(lines[9], "Adr:9 -> 0xA5 (165)");
    // Checked with startsWith, so any text after the value is not compared.
    EXPECT_TRUE(lines[73].startsWith("Adr:73 -> 0x19 (25)")) << lines[73].toStdString();
    EXPECT_EQ(lines[74], "Gerät wurde ausgelesen!");

    // A wrong checksum is listed too; a short answer is not.
    h.clearLog();
    // Of the three attempts, one answer has a wrong checksum and one is short. The wrong-checksum
    // answer and the good one are traced in full and the short one not at all, giving 2 × 74
    // address lines.
    h.sensor().faults().rules.push_back(sim::FaultRule(sim::AnswerFault::BadChecksum).forCommand(0xED).only(1));
    h.sensor().faults().rules.push_back(sim::FaultRule(sim::AnswerFault::Short).forCommand(0xED).only(1));
    h.ui().bbRead->click();
    EXPECT_EQ(h.logLines().filter(QRegularExpression("^Adr:")).size(), 2 * 74);
}

TEST(ReadAll, ModifiersOfAFailedRunDoNotCarryOver)
{
    MainWindowHarness h;
    MainWindow& w = h.openConnected();
    // All three attempts are silenced, so the run with both flags set fails.
    h.sensor().faults().rules.push_back(sim::FaultRule(sim::AnswerFault::Silent).forCommand(0xED).only(3));
    w.state().QuietRead = true;
    w.state().SkipDecode = true;
    h.ui().bbRead->click();
    ASSERT_FALSE(w.state().ReadDone);

    // Cell 15 now differs from before, so a decoded read shows up on udSteigungMin.
    h.sensor().cells()[15] = 51;
    h.clearLog();
    h.ui().bbRead->click();
    // This read is logged, decoded and counted, so neither flag survived the failed run.
    EXPECT_EQ(h.logLines(), QStringList({"Gerät wurde ausgelesen!"}));
    EXPECT_EQ(h.ui().udSteigungMin->position(), 51);
    EXPECT_EQ(h.ui().edComment->text(), "Ausgelesene Werte Nr.1");
}
