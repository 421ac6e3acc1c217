/*
 * Reads, checks and writes the parameter set kept in the "KUVOT" section of a profile file. Every
 * value is found through ReadProfileString. Texts are decoded from Windows-1252, and numbers are
 * read with ProfileInteger. SettingsProblem checks a file before it is sent: first that any
 * parameter key is there at all, then each key in table order. WriteSettings chains
 * WriteProfileString calls on the growing result, so lines that are not ours stay as they were.
 */
#include "core/settings/SettingsFile.h"

#include "core/settings/ProfileFormat.h"
#include "core/settings/Windows1252.h"
#include "core/text/Fill.h"
#include "core/text/Translate.h"

#include <QByteArray>

namespace kuvot {

namespace {

QString Text(std::string_view file, std::string_view key)
{
    return FromWindows1252(ReadProfileString(file, kSettingsSection, key).value_or(std::string()));
}

std::uint8_t Byte(std::string_view file, std::string_view key)
{
    // A missing key reads as "0", and text that is no number also gives 0; the cast keeps the low
    // 8 bits, so 300 becomes 44.
    return static_cast<std::uint8_t>(ProfileInteger(ReadProfileString(file, kSettingsSection, key).value_or("0")));
}

// A whole number as the file states it, decimal or after "0x", with an
// optional sign; nothing for any other text (which the window reads as 0).
std::optional<qlonglong> WholeNumber(std::string_view text)
{
    QByteArray digits(text.data(), static_cast<qsizetype>(text.size()));
    const bool negative = digits.startsWith('-');
    if (negative || digits.startsWith('+'))
        digits.remove(0, 1);
    int base = 10;
    if (digits.startsWith("0x") || digits.startsWith("0X")) {
        base = 16;
        digits.remove(0, 2);
    }
    // Only one sign may stand before the digits: "--5", "0x-1" and "- 5" give nothing here.
    if (digits.isEmpty() || digits.startsWith('+') || digits.startsWith('-') || digits.startsWith(' '))
        return std::nullopt;
    bool ok = false;
    const qlonglong value = digits.toLongLong(&ok, base);
    if (!ok)
        return std::nullopt;
    // The sign is applied after the base is read, so "-0x10" gives -16.
    return negative ? -value : value;
}

} // namespace

QString SettingsProblem(const QString& path, std::string_view file)
{
    bool anyKey = false;
    // With none of the eleven keys present, the message names the missing section instead of the
    // first missing key.
    for (const SettingsByteKey& byte : kSettingsBytes)
        anyKey = anyKey || ReadProfileString(file, kSettingsSection, byte.key).has_value();
    if (!anyKey)
        return Fill(T("Die Datei \"%s\" enthält keinen Abschnitt [KUVOT] mit Einstellungen."), {path});
    for (const SettingsByteKey& byte : kSettingsBytes) {
        const std::optional<std::string> text = ReadProfileString(file, kSettingsSection, byte.key);
        const QString key = QLatin1String(byte.key);
        if (!text)
            return Fill(T("In der Datei \"%s\" fehlt der Schlüssel %s."), {path, key});
        const std::optional<qlonglong> value = WholeNumber(*text);
        // Config=300 fails here against 0-255, and so does any text that is not a whole number.
        if (!value || *value < byte.lowest || *value > byte.highest)
            return Fill(T("In der Datei \"%s\" liegt %s=%s nicht im Bereich %d-%d."),
                        {path, key, FromWindows1252(*text), byte.lowest, byte.highest});
    }
    return {};
}

SettingsValues ReadSettings(std::string_view file)
{
    SettingsValues values;
    values.hwid = Text(file, "HWID");
    values.version = Byte(file, "Version");
    // The bytes array is indexed in the same order as kSettingsBytes.
    for (std::size_t i = 0; i < kSettingsBytes.size(); ++i)
        values.bytes[i] = Byte(file, kSettingsBytes[i].key);
    values.legend = Text(file, "Legend");
    return values;
}

std::string WriteSettings(std::string_view file, const QString& hwid, const DeviceImage& image,
                          const QString& legend)
{
    // Each call returns the whole file for the next one, so keys missing from the section are
    // appended in this order: HWID, Version, the eleven bytes, then Legend.
    std::string out = WriteProfileString(file, kSettingsSection, "HWID", ToWindows1252(hwid));
    out = WriteProfileString(out, kSettingsSection, "Version", std::to_string(kSettingsVersion));
    for (const SettingsByteKey& byte : kSettingsBytes)
        out = WriteProfileString(out, kSettingsSection, byte.key, std::to_string(image[byte.field]));
    return WriteProfileString(out, kSettingsSection, "Legend", ToWindows1252(legend));
}

QString SettingsVersionLine(std::uint8_t version)
{
    // For 250 the digits are 2, 5 and 0, which gives "V2.50".
    return Fill(T("Datei: V%d.%d%d"), {version / 100, version / 10 % 10, version % 10});
}

} // namespace kuvot
