/*
 * Tests bInfo, which reads four counter cells one request at a time and logs a line for each:
 * updates, upper reference calibrations, lower reference calibrations and gain calibrations. An
 * answer that is missing, short or fails its check drops only that cell's line. A closed link
 * sends nothing but still empties the log. The counters are kept in the sensor's cells, so
 * calibrations raise them and a reconnect reads them back.
 */
#include "CalibrationWindow.h"

#include <functional>

using namespace kuvot;
using namespace kuvot::test;
using namespace std::chrono_literals;

namespace {

using DeviceCounters = CalibrationWindow;

void SetCounters(sim::SimSensor& sensor, std::uint8_t updates, std::uint8_t upper, std::uint8_t lower,
                 std::uint8_t gain)
{
    sensor.cells()[Cell::Updates] = updates;
    sensor.cells()[Cell::UpperRefCalibrations] = upper;
    sensor.cells()[Cell::LowerRefCalibrations] = lower;
    sensor.cells()[Cell::GainCalibrations] = gain;
}

} // namespace

TEST_F(DeviceCounters, ListsTheFourCellsInOrder)
{
    SetCounters(sensor(), 3, 7, 5, 0);
    h.window().log().append("vorher");
    const auto start = h.clock.now();

    Click(ui().bInfo);

    // The "vorher" line is gone: the log is emptied before the four lines are written.
    EXPECT_EQ(h.logLines(), QStringList({"Update: 3", "Abgleich RefMax: 7", "Abgleich RefMin: 5", "Abgleich Poti: 0"}));
    // Twelve bytes are four three-byte requests, sent in the same order as the log lines.
    EXPECT_EQ(h.sentBytes(), (std::vector<std::uint8_t>{0xFF, 0xFE, 0xFD, 0xFE, 0xFE, 0xFC, 0xFD, 0xFE, 0xFB, 0xFC,
                                                        0xFE, 0xFA}));
    // Four rests of 250 ms, one per request, checked on the harness clock.
    EXPECT_GE(h.clock.now() - start, 1000ms) << "four waits of 250 ms";
}

TEST_F(DeviceCounters, InvalidAnswerLeavesOutOnlyItsLine)
{
    const struct Case {
        const char* name;
        std::uint8_t cell;
        sim::AnswerFault fault;
        QStringList lines;
    } cases[] = {
        {"4 5 to the second request", Cell::UpperRefCalibrations, sim::AnswerFault::BadChecksum,
         {"Update: 3", "Abgleich RefMin: 5", "Abgleich Poti: 0"}},
        {"one byte", Cell::LowerRefCalibrations, sim::AnswerFault::Short,
         {"Update: 3", "Abgleich RefMax: 4", "Abgleich Poti: 0"}},
        {"silence", Cell::Updates, sim::AnswerFault::Silent,
         {"Abgleich RefMax: 4", "Abgleich RefMin: 5", "Abgleich Poti: 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainWindowHarness h;
        h.settings().setValue("Admin", 1);
        h.openConnected();
        SetCounters(h.sensor(), 3, 4, 5, 0);
        // Only the request for this one cell is faulted, so the three other rows must still
        // appear.
        h.sensor().faults().rules.push_back(sim::FaultRule(c.fault).forCellRead(c.cell));

        Click(h.ui().bInfo);

        EXPECT_EQ(h.logLines(), c.lines);
        // A failed row does not stop the requests for the rows after it.
        EXPECT_EQ(h.sentBytes().size(), 12u) << "every row is asked";
    }
}

TEST(DeviceCountersUnopened, ClosedLinkSendsNothingAndLeavesTheLogEmpty)
{
    MainWindowHarness h;
    h.settings().setValue("Admin", 1);
    h.addAdapter();
    sim::AdapterOptions other = MainWindowHarness::SensorReady();
    other.word67 = 0x4321;
    h.addAdapter(other);
    h.openConnected();
    QTest::keyClick(h.ui().cbCom, Qt::Key_Down); // a new choice closes the link
    // A LinkHandle of 0 means the link is closed.
    ASSERT_EQ(h.window().state().LinkHandle, 0u);
    h.window().log().append("vorher");

    Click(h.ui().bInfo);

    // "vorher" is gone too, so the log is emptied even though nothing is sent.
    EXPECT_TRUE(h.logLines().isEmpty());
    EXPECT_TRUE(h.sentBytes(0).empty());
    EXPECT_TRUE(h.sentBytes(1).empty());
    // The handle is still 0 after bInfo.
    EXPECT_EQ(h.window().state().LinkHandle, 0u) << "the counters do not open the link";
}

TEST_F(DeviceCounters, CalibrationsCountAndTheCountsSurviveAReconnect)
{
    SetCounters(sensor(), 0, 2, 2, 1);
    h.prompts.answerNext(true);
    // With Yes, bbLevel runs both reference calibrations: RefMax and RefMin rise from 2 to 3,
    // while Update and Poti keep 0 and 1.
    Click(ui().bbLevel);
    Click(ui().bbDisconnect);
    // Disconnecting and reconnecting reads the counts back from the sensor's cells.
    Click(ui().bbConnect);
    h.clearLog();

    Click(ui().bInfo);

    EXPECT_EQ(h.logLines(), QStringList({"Update: 0", "Abgleich RefMax: 3", "Abgleich RefMin: 3", "Abgleich Poti: 1"}));
}
