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

struct SettingsByteKey {
    const char* key;
    std::size_t field;
};

// The eleven DeviceImage bytes a settings file holds, in the order written.
inline constexpr std::array<SettingsByteKey, 11> kSettingsBytes = {{
    {"ucZyklen", Field::ucZyklen},
    {"Config", Field::Config},
    {"ucQTmin", Field::ucQTmin},
    {"ucWaitACQtime", Field::ucWaitACQtime},
    {"ucOffsetMin", Field::ucOffsetMin},
    {"ucOffsetMax", Field::ucOffsetMax},
    {"ucOffsetDyn", Field::ucOffsetDyn},
    {"ucSteigungMin", Field::ucSteigungMin},
    {"ucSteigungMax", Field::ucSteigungMax},
    {"ucSteigungDyn", Field::ucSteigungDyn},
    {"ucTempKompFaktor", Field::ucTempKompFaktor},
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

// "Datei: V2.50" for version 250.
QString SettingsVersionLine(std::uint8_t version);

} // namespace kuvot
