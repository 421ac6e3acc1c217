// The data logger window against the simulated sensor, in virtual time, with
// its files on disk.
#include "support/FileContents.h"
#include "support/MainWindowHarness.h"
#include "ui_LoggerWindow.h"
#include "window/LoggerWindow.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>

using namespace kuvot;
using namespace kuvot::test;
using namespace std::string_literals;

namespace {

// One sensor reading: x goes into cell 30 and is shown as ADCTemp, and q is the output bit.
struct Sample {
    int x;
    bool q;
};

class Logger : public ::testing::Test {
protected:
    // Administrator mode is set before open so the main window starts in it. The logger is built
    // afterwards because it takes the main window as its parent.
    void SetUp() override
    {
        h.settings().setValue("Admin", 1);
        h.addAdapter();
        h.open();
        h.sensor().measurement().freezeCoverage(0.0);
        logger = std::make_unique<LoggerWindow>(h.window());
        logger->show();
    }

    Ui::LoggerWindow& ui() { return logger->form(); }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // An empty Memo gives no lines rather than one empty line.
    QStringList logLines() const
    {
        const QString text = logger->form().Memo1->toPlainText();
        return text.isEmpty() ? QStringList() : text.split('\n');
    }

    // What the sensor measures from now on.
    void measure(Sample s, int summe = 1500, int summeTK = 1490)
    {
        // These overrides apply to every later read-all until measure is called again.
        auto& o = h.sensor().measurement().overrides;
        o[30] = s.x;
        o[52] = s.q ? 0x0100 : 0; // Status bit 0, then DynTime 0
        o[50] = summe;
        o[68] = summeTK;
    }

    // Clicks Start; the first sample is taken at once. The timer is then
    // parked so that only tick() delivers its ticks, in virtual time.
    void start(const QString& file = {})
    {
        // The name is queued before the click because Start opens the file dialog, and an empty
        // name acts as a cancelled dialog.
        h.prompts.nextFileName(file);
        QTest::mouseClick(ui().bbStart, Qt::LeftButton);
        // The interval is saved before being replaced by one day. The real timer then never fires
        // during a test, while tick still advances virtual time by the chosen interval.
        interval = logger->timer1().interval();
        if (logger->timer1().isActive())
            logger->timer1().setInterval(24 * 60 * 60 * 1000);
    }
    // Returns false once the logger has stopped its timer. Otherwise it moves the virtual clock on
    // by one interval and raises timeout as the timer would.
    bool tick()
    {
        if (!logger->timer1().isActive())
            return false;
        h.clock.pause(interval);
        QMetaObject::invokeMethod(&logger->timer1(), "timeout");
        return true;
    }

    // Members are destroyed in reverse order, so logger goes before the harness that owns its
    // parent main window.
    MainWindowHarness h;
    QTemporaryDir dir;
    std::unique_ptr<LoggerWindow> logger;
    int interval = 0;
};

struct RecordingCase {
    const char* name;
    // format and rule are radio-button indexes. For format, 0 is display only, 1 is ASCII and 2 is
    // CSV; for rule, 0 is rising, 1 is falling and 2 is change.
    int format;
    int rule;
    const char* separator;
    std::vector<Sample> samples;
    std::string file; // empty: no file at all
    QStringList log;
};

void PrintTo(const RecordingCase& c, std::ostream* os)
{
    *os << c.name;
}

class LoggerRecording : public Logger, public ::testing::WithParamInterface<RecordingCase> {};

TEST_P(LoggerRecording, StoresByTheRuleAndWritesTheLayout)
{
    const RecordingCase& c = GetParam();
    ui().rgDaten->findChildren<QRadioButton*>()[c.format]->click();
    ui().rgStoreLogic->findChildren<QRadioButton*>()[c.rule]->click();
    ui().edTZ->setText(c.separator);
    measure(c.samples.front());
    // Start takes the first sample itself, so the loop begins with the second.
    start(path("log"));
    for (std::size_t i = 1; i < c.samples.size(); ++i) {
        measure(c.samples[i]);
        ASSERT_TRUE(tick());
    }
    EXPECT_EQ(logLines(), c.log);
    if (c.file.empty())
        EXPECT_FALSE(QFile::exists(path("log")));
    else
        EXPECT_EQ(FileContents(path("log")), c.file);
}

// The file is Latin-1, where \xb0 is the degree sign, as the last test confirms when it decodes
// the file, and every line ends in CR LF.
const std::string kCsvHeader = "RefMax:2398 ADCTempRef:512\r\n\xb0" "C;Summe;SummeTK;ADCTemp;Q\r\n";

// Under the rising rule, 700 only sets the baseline, 698 is lower and stored as #1, 699 is higher
// and skipped, and 690 is stored as #2. A higher value is stored only when q switches, as 702
// shows; the change rule skips repeats of 600, and the falling rule stores 510 but not 499.
INSTANTIATE_TEST_SUITE_P(
    WorkedCases, LoggerRecording,
    ::testing::Values(
        RecordingCase{"WarmingUpFirstRecordIsTheHeaderOnly", 2, 0, ";", {{700, 0}, {698, 0}, {699, 0}, {690, 0}},
                      kCsvHeader + "20;1500;1490;698;0;\r\n21;1500;1490;690;0;\r\n",
                      {"(20°C) / 1500 / 1490 / 698  /0  #1", "(21°C) / 1500 / 1490 / 690  /0  #2"}},
        RecordingCase{"HigherSampleOnlyWhenTheOutputSwitches", 2, 0, ";", {{700, 0}, {701, 0}, {702, 1}},
                      kCsvHeader + "19;1500;1490;702;1;\r\n", {"(19°C) / 1500 / 1490 / 702  /1  #1"}},
        RecordingCase{"ChangeSameValueNeitherStoresNorCounts", 2, 2, ";", {{600, 0}, {600, 0}, {600, 0}, {601, 0}},
                      kCsvHeader + "30;1500;1490;601;0;\r\n", {"(30°C) / 1500 / 1490 / 601  /0  #1"}},
        RecordingCase{"FallingWithALongSeparator", 2, 1, " | ", {{500, 0}, {499, 0}, {510, 0}},
                      kCsvHeader + "39 | 1500 | 1490 | 510 | 0 | \r\n", {"(39°C) / 1500 / 1490 / 510  /0  #1"}},
        RecordingCase{"AsciiTruncatesTowardZero", 1, 0, ";", {{855, 1}, {854, 1}},
                      "RefMax:2398 ADCTempRef:512\r\n0\r\n1500\r\n1490\r\n854\r\n1\r\nEnd\r\n",
                      {"(0°C) / 1500 / 1490 / 854  /1  #1"}},
        RecordingCase{"ZeroReadingStoresNothing", 2, 2, ";", {{0, 1}, {700, 1}, {0, 0}}, kCsvHeader, {}},
        RecordingCase{"DisplayOnlyCountsAndLogsWithoutAFile", 0, 0, ";", {{700, 0}, {690, 0}}, "",
                      {"(21°C) / 1500 / 1490 / 690  /0  #1"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Logger, StartLocksTheChoicesAndAsksForTheFileStopUnlocks)
{
    ui().edTZ->clear();
    measure({700, 0});
    start(path("a.csv"));
    ASSERT_EQ(h.prompts.fileDialogs.size(), 1);
    // The filter follows the chosen format, while the default extension and name stay the same, as
    // the ASCII start below shows.
    EXPECT_EQ(h.prompts.fileDialogs[0], QStringList({"Daten (*.csv)", "csv", "Log0_60"}));
    EXPECT_EQ(ui().edFile->text(), path("a.csv"));
    EXPECT_EQ(ui().edTZ->text(), ";") << "an empty separator becomes ;";
    EXPECT_TRUE(ui().bbStart->isHidden());
    EXPECT_FALSE(ui().rgDaten->isEnabled());
    EXPECT_FALSE(ui().rgStoreLogic->isEnabled());
    EXPECT_FALSE(ui().edTZ->isEnabled());
    EXPECT_TRUE(ui().bbStop->isEnabled());
    EXPECT_EQ(interval, 2000) << "2Sec, selected when the window was shown";
    EXPECT_TRUE(logger->timer1().isActive());
    EXPECT_EQ(ui().lblADCTemp->text(), "700") << "the first sample is taken at once";
    EXPECT_TRUE(h.logLines().filter("ausgelesen").isEmpty()) << "the read-all is a quiet one";

    QTest::mouseClick(ui().bbStop, Qt::LeftButton);
    EXPECT_FALSE(logger->timer1().isActive());
    EXPECT_FALSE(ui().bbStart->isHidden());
    EXPECT_TRUE(ui().rgDaten->isEnabled());
    EXPECT_TRUE(ui().rgStoreLogic->isEnabled());
    EXPECT_TRUE(ui().edTZ->isEnabled());
    EXPECT_FALSE(ui().bbStop->isEnabled());

    ui().rgDaten->findChildren<QRadioButton*>()[1]->click();
    start(path("b.txt"));
    EXPECT_EQ(h.prompts.fileDialogs[1], QStringList({"Daten (*.txt)", "csv", "Log0_60"}))
        << "ASCII changes the filter, not the default extension";
    // An ASCII start writes only the header line, with no column line as in CSV.
    EXPECT_EQ(FileContents(path("b.txt")), "RefMax:2398 ADCTempRef:512\r\n");
}

TEST_F(Logger, EveryStartWritesTheHeaderAgainIntoTheSameFile)
{
    measure({700, 0});
    start(path("a.csv"));
    measure({690, 0});
    tick();
    QTest::mouseClick(ui().bbStop, Qt::LeftButton);
    start(path("a.csv"));
    // The file is appended to, not replaced: the second start adds another header after the first
    // recording's row.
    EXPECT_EQ(FileContents(path("a.csv")), kCsvHeader + "21;1500;1490;690;0;\r\n" + kCsvHeader);
    EXPECT_TRUE(logLines().isEmpty()) << "a start clears the log";
}

TEST_F(Logger, CancelledFileDialogStartsNothing)
{
    start(QString());
    EXPECT_FALSE(ui().bbStart->isHidden());
    EXPECT_FALSE(logger->timer1().isActive());
    EXPECT_TRUE(ui().rgDaten->isEnabled());
    EXPECT_EQ(ui().lblADCTemp->text(), "0") << "no sample taken";
}

TEST_F(Logger, ZeroReadingRefreshesTheValuesButNotTheTemperature)
{
    measure({700, 0});
    start(path("a.csv"));
    // A reading of 0 refreshes the sums, the reading and the output, but leaves the temperature at
    // 20 from the sample of 700, and nothing is stored.
    measure({0, 1}, 1234, 1200);
    tick();
    EXPECT_EQ(ui().lblTemp->text(), "20");
    EXPECT_EQ(ui().lblSumme->text(), "1234");
    EXPECT_EQ(ui().lblSummeTK->text(), "1200");
    EXPECT_EQ(ui().lblADCTemp->text(), "0");
    EXPECT_EQ(ui().lblQ->text(), "1");
    EXPECT_EQ(FileContents(path("a.csv")), kCsvHeader);
}

TEST_F(Logger, FileThatCannotBeWrittenIsNamedOnceAndRecordsStillCount)
{
    // The folder "gone" does not exist, so the file cannot be created. The message appears once,
    // and the later samples still count #1 to #3.
    const QString file = path("gone/a.csv");
    measure({700, 0});
    start(file);
    for (int x : {690, 680, 670}) {
        measure({x, 0});
        tick();
    }
    EXPECT_EQ(logLines(), QStringList({"Die Datei \"" + file + "\" konnte nicht geschrieben werden.",
                                       "(21°C) / 1500 / 1490 / 690  /0  #1", "(22°C) / 1500 / 1490 / 680  /0  #2",
                                       "(23°C) / 1500 / 1490 / 670  /0  #3"}));
}

// Opened for writing, a FIFO without a reader would hold the window for ever.
TEST_F(Logger, FifoAsTheFileIsRefusedWithoutWaiting)
{
    const QString file = path("pipe.csv");
    // Mode 0600 gives the owner read and write. Start must give up on the FIFO at once and name
    // it, rather than block on opening it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    measure({700, 0});
    start(file);
    EXPECT_EQ(logLines(), QStringList({"Die Datei \"" + file + "\" konnte nicht geschrieben werden."}));
}

TEST_F(Logger, FailedReadEndsTheSamplingButNotTheRecordingState)
{
    measure({700, 0});
    start(path("a.csv"));
    h.sensor().faults().rules.push_back(sim::FaultRule(sim::AnswerFault::Silent));
    h.clearLog();
    // tick still delivers the timeout, but the failed read-all stops the timer. The window stays
    // in recording state and the file keeps only its header.
    EXPECT_FALSE(tick() && logger->timer1().isActive()) << "read-all stops the logger's timer";
    EXPECT_TRUE(h.logLines().contains("Keine oder falsche Antwort vom Gerät !!!"));
    EXPECT_TRUE(ui().bbStart->isHidden()) << "the person ends it with Stop";
    EXPECT_TRUE(ui().bbStop->isEnabled());
    EXPECT_EQ(FileContents(path("a.csv")), kCsvHeader);
}

TEST_F(Logger, EnterInTheFieldsNeitherAddsAnIntervalNorStarts)
{
    measure({700, 0});
    ui().cbTimer->lineEdit()->selectAll();
    // Text that matches no entry is refused on Enter, while typing an entry's exact text selects
    // it, here 5Sec at index 4.
    QTest::keyClicks(ui().cbTimer->lineEdit(), "3 Sekunden");
    QTest::keyClick(ui().cbTimer->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(ui().cbTimer->count(), 10) << "typed text is never an entry";
    EXPECT_EQ(ui().cbTimer->currentText(), "2Sec") << "the chosen entry stays";
    ui().cbTimer->lineEdit()->selectAll();
    QTest::keyClicks(ui().cbTimer->lineEdit(), "5Sec");
    QTest::keyClick(ui().cbTimer->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(ui().cbTimer->currentIndex(), 4) << "typed text may pick an entry";
    // Neither Enter key in the separator field may trigger Start, so no file dialog opens.
    QTest::keyClick(ui().edTZ, Qt::Key_Return);
    QTest::keyClick(ui().edTZ, Qt::Key_Enter);

    EXPECT_TRUE(h.prompts.fileDialogs.isEmpty()) << "no default button";
    EXPECT_FALSE(ui().bbStart->isHidden());
    EXPECT_FALSE(logger->timer1().isActive());
    EXPECT_TRUE(logger->isVisible());
}

TEST_F(Logger, IntervalThatMatchesNoEntryAtStartIsNamedAndStartsNothing)
{
    ui().cbTimer->lineEdit()->selectAll();
    QTest::keyClicks(ui().cbTimer->lineEdit(), "3 Sekunden");
    start(path("a.csv"));
    // The typed interval is checked before the file dialog, so nothing is asked and no sample is
    // taken.
    EXPECT_EQ(logLines(), QStringList{"Abtastrate \"3 Sekunden\" unbekannt: bitte einen Eintrag der Liste wählen."});
    EXPECT_TRUE(h.prompts.fileDialogs.isEmpty());
    EXPECT_FALSE(ui().bbStart->isHidden());
    EXPECT_FALSE(ui().bbStop->isEnabled());
    EXPECT_FALSE(logger->timer1().isActive());
    EXPECT_EQ(ui().lblADCTemp->text(), "0") << "no sample taken";
}

// Esc is chosen to close the idle window as the close box does; a recording
// is ended by Stop alone.
TEST_F(Logger, EscIsIgnoredWhileRecordingAndClosesTheIdleWindow)
{
    measure({700, 0});
    start(path("a.csv"));
    // During recording, Esc is sent both to a child field and to the window itself, and neither
    // closes the window.
    QTest::keyClick(ui().edTZ, Qt::Key_Escape);
    QTest::keyClick(logger.get(), Qt::Key_Escape);
    EXPECT_TRUE(logger->isVisible());
    EXPECT_TRUE(logger->timer1().isActive());
    EXPECT_TRUE(ui().bbStart->isHidden());

    h.sensor().faults().rules.push_back(sim::FaultRule(sim::AnswerFault::Silent));
    // After the failed read the timer is stopped but Start stays hidden, so Esc is still ignored.
    // Only after Stop does Esc close the window.
    ASSERT_TRUE(tick());
    ASSERT_FALSE(logger->timer1().isActive());
    QTest::keyClick(logger.get(), Qt::Key_Escape);
    EXPECT_TRUE(logger->isVisible()) << "failed reads stopped the timer, the window still records";

    QTest::mouseClick(ui().bbStop, Qt::LeftButton);
    QTest::keyClick(logger.get(), Qt::Key_Escape);
    EXPECT_FALSE(logger->isVisible());
}

TEST_F(Logger, TickWhileTheMainWindowPollsTakesNoSample)
{
    measure({700, 0});
    start(path("a.csv"));
    // While the main window polls, a tick must not send a read-all, so the labels keep the first
    // sample and no record is written.
    h.ui().sbAbfrage->setChecked(true);
    h.clearWire();
    measure({690, 0});
    ASSERT_TRUE(tick());
    EXPECT_TRUE(h.sentBytes().empty()) << "no read-all";
    EXPECT_EQ(ui().lblADCTemp->text(), "700");
    EXPECT_EQ(FileContents(path("a.csv")), kCsvHeader);
}

TEST_F(Logger, NothingIsSampledWhileTheMainWindowPolls)
{
    h.ui().sbAbfrage->setChecked(true);
    start(path("a.csv"));
    // Start is refused before the file dialog while polling is on.
    EXPECT_FALSE(ui().bbStart->isHidden());
    EXPECT_TRUE(h.prompts.fileDialogs.isEmpty());
}

TEST_F(Logger, ClosingWhileRecordingStopsTheTimerAndKeepsRuleAndSeparatorLocked)
{
    measure({700, 0});
    start(path("a.csv"));
    // Closing stops sampling and brings Start back, but only the format choice is unlocked again;
    // rule and separator stay disabled.
    logger->close();
    EXPECT_FALSE(logger->timer1().isActive());
    EXPECT_FALSE(ui().bbStart->isHidden());
    EXPECT_TRUE(ui().rgDaten->isEnabled());
    EXPECT_FALSE(ui().bbStop->isEnabled());
    EXPECT_FALSE(ui().rgStoreLogic->isEnabled());
    EXPECT_FALSE(ui().edTZ->isEnabled());
}

TEST_F(Logger, DatenloggerButtonShowsTheWindowModallyWithTwoSeconds)
{
    // Index 6 is 7Sec, and the button must reset it to 2Sec when it shows the window.
    ui().cbTimer->setCurrentIndex(6);
    logger->hide();
    h.ui().bMess->setEnabled(true);
    bool shownModally = false;
    // The zero-delay shot runs inside the modal loop that the click below starts. There it can see
    // the window as the active modal widget, then closes it to end the loop.
    QTimer::singleShot(0, logger.get(), [&] {
        shownModally = logger->isVisible() && QApplication::activeModalWidget() == logger.get();
        EXPECT_EQ(ui().cbTimer->currentText(), "2Sec");
        logger->close();
    });
    QTest::mouseClick(h.ui().bMess, Qt::LeftButton);
    EXPECT_TRUE(shownModally);
    EXPECT_FALSE(logger->isVisible());
}

TEST(LoggerWindow, MadeOnFirstUseAndKeptForTheRun)
{
    MainWindowHarness h;
    h.settings().setValue("Admin", 1);
    h.addAdapter();
    MainWindow& w = h.open();
    EXPECT_EQ(w.findChild<LoggerWindow*>(), nullptr);
    h.ui().bMess->setEnabled(true);
    QList<LoggerWindow*> shown;
    // Queues a check that runs inside the modal loop, records which logger is active and closes it
    // so the click returns.
    const auto closeWhenShown = [&] {
        QTimer::singleShot(0, &w, [&] {
            auto* logger = qobject_cast<LoggerWindow*>(QApplication::activeModalWidget());
            shown.append(logger);
            if (logger)
                logger->close();
        });
    };

    closeWhenShown();
    QTest::mouseClick(h.ui().bMess, Qt::LeftButton);
    closeWhenShown();
    QTest::mouseClick(h.ui().bMess, Qt::LeftButton);

    ASSERT_EQ(shown.size(), 2);
    EXPECT_NE(shown[0], nullptr);
    EXPECT_EQ(shown[1], shown[0]);
    // Both clicks showed the same window, and it is the main window's only LoggerWindow child.
    EXPECT_EQ(w.findChildren<LoggerWindow*>(), QList<LoggerWindow*>{shown[0]});
}

} // namespace

namespace {

TEST_F(Logger, ThreeMinutesOfTheWarmingSensorRecordedByTheRisingRule)
{
    // The measurement is no longer held, so the simulated sensor changes from sample to sample.
    h.sensor().measurement().freezeCoverage(std::nullopt);
    start(path("warm.csv"));
    // What the window showed at each sample, and what the rule makes of it.
    std::uint16_t last = 65535;
    bool lastQ = false;
    int firstX = ui().lblADCTemp->text().toInt();
    QStringList expectedRows;
    bool header = true;
    int switches = 0;
    // Mirrors the rising rule, which is the default choice. A row is expected only when the
    // reading falls below the last stored one or q changes, with fields taken from the labels and
    // a trailing separator.
    const auto expect = [&] {
        const int x = ui().lblADCTemp->text().toInt();
        const bool q = ui().lblQ->text() == "1";
        switches += q != lastQ;
        if (x >= last && q == lastQ)
            return;
        last = static_cast<std::uint16_t>(x);
        lastQ = q;
        if (!header)
            expectedRows << QStringList{ui().lblTemp->text(), ui().lblSumme->text(), ui().lblSummeTK->text(),
                                        ui().lblADCTemp->text(), ui().lblQ->text(), ""}
                                .join(';');
        header = false;
    };
    expect();
    // 90 ticks of the default 2-second interval make three minutes of virtual time.
    for (int i = 0; i < 90; ++i) {
        ASSERT_TRUE(tick());
        expect();
    }

    const QStringList lines = QString::fromLatin1(FileContents(path("warm.csv"))).split("\r\n");
    ASSERT_GT(lines.size(), 3);
    EXPECT_EQ(lines[0], "RefMax:2398 ADCTempRef:512");
    EXPECT_EQ(lines[1], "°C;Summe;SummeTK;ADCTemp;Q");
    // mid(2, size - 3) drops the two header lines and the empty string after the final CR LF.
    EXPECT_EQ(lines.mid(2, lines.size() - 3), expectedRows);
    EXPECT_EQ(lines.last(), "") << "every line ends in CR LF";
    EXPECT_EQ(logLines().size(), expectedRows.size());

    // The sensor warmed up (its reading fell), its output switched, and its
    // raw sum drifted by what the compensation takes out again.
    const int lastX = ui().lblADCTemp->text().toInt();
    EXPECT_LT(lastX, firstX - 30);
    // The two sums must differ by half of 512 minus the last reading, in integer division; a last
    // reading of 480, for example, gives 16.
    EXPECT_EQ(ui().lblSumme->text().toInt() - ui().lblSummeTK->text().toInt(), (512 - lastX) / 2);
    EXPECT_GT(switches, 10);
    EXPECT_GT(expectedRows.size(), 20);
}

} // namespace
