#pragma once

#include "core/device/ManagerVersion.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace kuvot {

// Version bytes carry two decimal digits: tens = major, units = minor.
QString FirmwareVersionText(std::uint8_t f);        // lblVersion, "V2.3"
QString RequiredVersionText(std::uint8_t m);        // lblWVer, "V2.5x"
QString HardwareIdText(std::uint16_t hardwareId);   // lblHWID and edID, never negative

// Shown in place of an identity that could not be read.
inline const QString kUnknownVersion = QStringLiteral("V?.?");
inline const QString kUnknownHardware = QStringLiteral("HW?");

// This manager (2.50) fits exactly one required-version code, 25: the
// sensor knows only the first digit of the minor number.
constexpr int kAcceptedManagerVersion = kManagerMajor * 10 + kManagerMinor / 10;

constexpr bool ManagerVersionFits(std::uint8_t m) { return m == kAcceptedManagerVersion; }

// The log lines of a valid version answer: the firmware version, then
// whether this manager fits. Translated, then filled in.
QStringList VersionCheckLines(std::uint8_t f, std::uint8_t m);

} // namespace kuvot
