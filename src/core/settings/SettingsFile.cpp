#include "core/settings/SettingsFile.h"

#include "core/settings/ProfileFormat.h"
#include "core/settings/Windows1252.h"
#include "core/text/Fill.h"
#include "core/text/Translate.h"

namespace kuvot {

namespace {

QString Text(std::string_view file, std::string_view key)
{
    return FromWindows1252(ReadProfileString(file, kSettingsSection, key).value_or(std::string()));
}

std::uint8_t Byte(std::string_view file, std::string_view key)
{
    return static_cast<std::uint8_t>(ProfileInteger(ReadProfileString(file, kSettingsSection, key).value_or("0")));
}

} // namespace

SettingsValues ReadSettings(std::string_view file)
{
    SettingsValues values;
    values.hwid = Text(file, "HWID");
    values.version = Byte(file, "Version");
    for (std::size_t i = 0; i < kSettingsBytes.size(); ++i)
        values.bytes[i] = Byte(file, kSettingsBytes[i].key);
    values.legend = Text(file, "Legend");
    return values;
}

std::string WriteSettings(std::string_view file, const QString& hwid, const DeviceImage& image,
                          const QString& legend)
{
    std::string out = WriteProfileString(file, kSettingsSection, "HWID", ToWindows1252(hwid));
    out = WriteProfileString(out, kSettingsSection, "Version", std::to_string(kSettingsVersion));
    for (const SettingsByteKey& byte : kSettingsBytes)
        out = WriteProfileString(out, kSettingsSection, byte.key, std::to_string(image[byte.field]));
    return WriteProfileString(out, kSettingsSection, "Legend", ToWindows1252(legend));
}

QString SettingsVersionLine(std::uint8_t version)
{
    return Fill(T("Datei: V%d.%d%d"), {version / 100, version / 10 % 10, version % 10});
}

} // namespace kuvot
