#pragma once

#include "core/device/DeviceImage.h"

#include <QString>

#include <array>
#include <string>
#include <string_view>

namespace kuvot {

// A parameter set kept in a settings file: section "KUVOT" of a profile file.
inline constexpr std::string_view kSettingsSection = "KUVOT";
// Manager version 2.50, as every settings file records it.
inline constexpr int kSettingsVersion = 250;

// A settings file of more than this is no settings file: the fourteen keys
// take some 250 bytes, and the foreign lines kept beside them stay small.
inline constexpr std::uintmax_t kSettingsFileMaxBytes = 1 << 20;

struct SettingsByteKey {
    const char* key;
    std::size_t field;
    int lowest; // the range its editor holds
    int highest;
};

// The eleven DeviceImage bytes a settings file holds, in the order written.
inline constexpr std::array<SettingsByteKey, 11> kSettingsBytes = {{
    {"ucZyklen", Field::ucZyklen, 0, kMaxZyklen},
    {"Config", Field::Config, 0, 255},
    {"ucQTmin", Field::ucQTmin, 0, kMaxMinTime},
    {"ucWaitACQtime", Field::ucWaitACQtime, 0, kMaxWaitAcqTime},
    {"ucOffsetMin", Field::ucOffsetMin, 0, 255},
    {"ucOffsetMax", Field::ucOffsetMax, 0, 255},
    {"ucOffsetDyn", Field::ucOffsetDyn, 0, 255},
    {"ucSteigungMin", Field::ucSteigungMin, kMinSlope, 255},
    {"ucSteigungMax", Field::ucSteigungMax, kMinSlope, 255},
    {"ucSteigungDyn", Field::ucSteigungDyn, kMinSlope, 255},
    {"ucTempKompFaktor", Field::ucTempKompFaktor, 0, 255},
}};

struct SettingsValues {
    QString hwid;
    std::uint8_t version = 0;
    std::array<std::uint8_t, kSettingsBytes.size()> bytes{};
    QString legend;
};

// What a settings file holds; missing keys read as 0 or empty, numbers keep
// their low 8 bits.
SettingsValues ReadSettings(std::string_view file);

// `file` with the fourteen keys written into its section "KUVOT" and every
// other line left as it was.
std::string WriteSettings(std::string_view file, const QString& hwid, const DeviceImage& image,
                          const QString& legend);

// Why the file cannot be sent without a person looking at it first: no
// section "KUVOT" with settings, or the first parameter key that is missing,
// not a whole number, or outside its editor's range, named with the file.
// Empty when every parameter can be sent as it stands.
QString SettingsProblem(const QString& path, std::string_view file);

// "Datei: V2.50" for version 250.
QString SettingsVersionLine(std::uint8_t version);

} // namespace kuvot
