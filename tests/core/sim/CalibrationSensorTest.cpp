/*
 * Checks the simulated sensor's calibration commands against its measurement model. Reference
 * readings follow the channel gains in cells 18 to 20 and carry noise. Calibration counters keep
 * counting across a reconnect, gain calibration can end at either limit, and each channel's peak
 * difference is lowest at its own delay code.
 */
#include "SimFixture.h"

#include <gtest/gtest.h>

using namespace kuvot;
using namespace kuvot::sim;
using namespace kuvot::sim::testing;

namespace {

int UpperReference(SimBench& bench)
{
    // Runs the upper-reference calibration with a 400 ms pause. It returns the new reference from
    // the first two answer bytes, high byte first, and expects status byte 2 to be 0.
    const ExchangeResult r = bench.exchange(MakeCommand(Command::CalibrateRef1), 4, 400);
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(bench.buffer[2], 0);
    return bench.buffer[0] << 8 | bench.buffer[1];
}

} // namespace

TEST(CalibrationSensor, ReferencesAreWhatTheChannelsMeasure)
{
    SimBench bench;
    const int first = UpperReference(bench);
    const int second = UpperReference(bench);
    EXPECT_NE(first, second) << "the readings carry noise";
    EXPECT_NEAR(first, 2398, 20);

    // Lower gains, a lower reading of the covered field.
    for (int k = 18; k <= 20; ++k)
        bench.sensor().cells()[k] = 64;
    // With cells 18 to 20 at 64, the expected value is 531 + 2400 / 2 = 1731, well below the
    // default reading near 2398.
    EXPECT_NEAR(UpperReference(bench), 170 + 185 + 176 + (800 + 820 + 780) / 2, 20);
}

TEST(CalibrationSensor, CountersRiseWithEachRunAndSurviveAReconnect)
{
    SimBench bench;
    for (int run = 0; run < 2; ++run) {
        bench.exchange(MakeCommand(Command::CalibrateRef0), 4, 400);
        bench.exchange(MakeCommand(Command::CalibrateRef1), 4, 400);
        bench.exchange(MakeCommand(Command::CalibrateGain), 1, 400, false);
    }
    // boots() is compared across connect to show that the sensor really reset, so the counters
    // read below come from after the reset.
    const unsigned boots = bench.sensor().boots();
    bench.connect();
    ASSERT_GT(bench.sensor().boots(), boots) << "the sensor was reset";

    // A fresh bench starts these counters at 2, 2 and 1, so two runs give 4, 4 and 3, while
    // Updates stays 0.
    const std::pair<std::uint8_t, int> expected[] = {
        {Cell::Updates, 0}, {Cell::UpperRefCalibrations, 4}, {Cell::LowerRefCalibrations, 4}, {Cell::GainCalibrations, 3}};
    for (const auto& [cell, count] : expected) {
        const ExchangeResult r = bench.exchange(MakeCellRead(cell), 2, 250);
        ASSERT_TRUE(r.ok()) << int(cell);
        EXPECT_EQ(bench.buffer[0], count) << int(cell);
    }
}

TEST(CalibrationSensor, GainCanEndAtEitherEndOfItsRange)
{
    SimBench bench;
    SimMeasurement& m = bench.sensor().measurement();
    m.setBase(0, 900); // brighter than the target with nothing in front
    m.setSpan(1, 300); // a weak channel
    bench.exchange(MakeCommand(Command::CalibrateGain), 1, 400, false);
    // Channel 0 already exceeds the target at the bottom of its range, so its gain falls to 0. The
    // weak channel 1 ends at 128 or above, and the untouched channel 2 ends strictly inside.
    EXPECT_EQ(bench.sensor().cells()[18], 0);
    EXPECT_GE(bench.sensor().cells()[19], 128);
    EXPECT_LT(bench.sensor().cells()[20], 128);
    EXPECT_GT(bench.sensor().cells()[20], 0);
}

TEST(CalibrationSensor, EachChannelHasItsOwnBestDelay)
{
    SimBench bench;
    std::array<std::array<int, 4>, 3> difference{};
    for (int code = 0; code < 4; ++code) {
        // Cell 11 takes code * 0x15, so codes 0 to 3 write 0, 21, 42 and 63.
        SendFrame(bench.link, bench.handle, MakeCellWrite(11, static_cast<std::uint8_t>(code * 0x15)),
                  bench.buffer.data());
        bench.clock.pause(500); // the sensor stores the cell before it takes the next request
        ASSERT_TRUE(bench.exchange(MakeCommand(Command::ReadAll), 75).ok());
        // For channel k, the high-first words at bytes 32 + 6k and 34 + 6k are compared: bytes
        // 32/34, 38/40 and 44/46.
        for (int k = 0; k < 3; ++k)
            difference[k][code] = std::abs(HighFirst(&bench.buffer[34 + 6 * k]) - HighFirst(&bench.buffer[32 + 6 * k]));
    }
    // Channel 0 is best at code 1, channel 1 at code 2 and channel 2 at code 0. Every other code
    // must give a strictly larger difference.
    const int best[] = {1, 2, 0};
    for (int k = 0; k < 3; ++k)
        for (int code = 0; code < 4; ++code)
            if (code != best[k]) {
                EXPECT_GT(difference[k][code], difference[k][best[k]]) << "CH" << k << " code " << code;
            }
}
