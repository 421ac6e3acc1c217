/*
 * Shared fixture and helpers for the calibration tests. The named three-byte frames are matched
 * against the harness's wire record to count or time commands. The strings are the log lines the
 * window writes on faults and at the start of each reference calibration. The fixture sets
 * administrator mode before it opens a connected window, so the setting is already in place when
 * the window comes up.
 */
#pragma once

#include "support/MainWindowHarness.h"

#include <QTest>
#include <gtest/gtest.h>

namespace kuvot::test {

constexpr std::array<std::uint8_t, 3> kReadAllFrame{0xED, 0xFF, 0xEC};
constexpr std::array<std::uint8_t, 3> kLowerFrame{0xEE, 0xFF, 0xED};
constexpr std::array<std::uint8_t, 3> kUpperFrame{0xEF, 0xFF, 0xEE};
constexpr std::array<std::uint8_t, 3> kGainFrame{0xEB, 0xFF, 0xEA};
constexpr std::array<std::uint8_t, 3> kIdentifyFrame{0xF0, 0xFF, 0xEF};

const QString kDashes(71, QLatin1Char('-'));
const QString kTransmissionFault = QStringLiteral("FEHLER IN DER DATENÜBERTRAGUNG !!!");
const QString kNoAnswer = QStringLiteral("Keine oder falsche Antwort vom Gerät !!!");
const QString kLowerStart = QStringLiteral("-> Abgleich für unteren Referenzwert wird ausgeführt !");
const QString kUpperStart = QStringLiteral("-> Abgleich für oberen Referenzwert wird ausgeführt !");

inline void Click(QWidget* control)
{
    QTest::mouseClick(control, Qt::LeftButton);
}

inline int Word(const sim::Cells& cells, int first)
{
    // Reads cells[first] as the high byte and cells[first + 1] as the low byte, so 0x12 and 0x34
    // give 0x1234; the caller keeps first + 1 inside the cells.
    return cells[first] << 8 | cells[first + 1];
}

// An administrator's window connected to a sensor in setup mode, its log
// and wire forgotten, so that every calibration control is on screen.
struct CalibrationWindow : ::testing::Test {
    void SetUp() override
    {
        h.settings().setValue("Admin", 1);
        h.openConnected();
    }

    Ui::MainWindow& ui() { return h.ui(); }
    ManagerState& state() { return h.window().state(); }
    sim::SimSensor& sensor() { return h.sensor(); }
    // The number of times this frame was seen starting on the wire, taken from the harness's
    // frameStarts.
    std::size_t frames(const std::array<std::uint8_t, 3>& frame) { return h.frameStarts(frame).size(); }

    MainWindowHarness h;
};

} // namespace kuvot::test
