/*
 * Builds the JSON objects that the subcommands print, and writes each as one indented document
 * through the console. Every document starts with JsonDocument's schema and command fields. The
 * other functions build parts that the subcommands insert, with raw values beside decoded ones and
 * their units.
 */
#include "cli/JsonOutput.h"

#include "cli/ReadFields.h"
#include "core/device/DeviceImage.h"
#include "core/device/IdentityTexts.h"

#include <QJsonDocument>

namespace kuvot::cli {

namespace {

// Turns name/value pairs into one object; with a duplicate name the later value stays, since
// QJsonObject::insert replaces.
QJsonObject Named(const std::vector<NamedValue>& fields)
{
    QJsonObject object;
    for (const NamedValue& field : fields)
        object.insert(QLatin1String(field.name), field.value);
    return object;
}

// "V2.3" as the window shows it, without the V.
QString VersionNumber(const QString& text)
{
    // Only a leading V is removed: "V2.3" becomes "2.3", and a text without one stays as it is.
    return text.startsWith(QLatin1Char('V')) ? text.mid(1) : text;
}

} // namespace

QJsonObject JsonDocument(const char* command, std::optional<PortId> port)
{
    QJsonObject document{{"schema", kJsonSchema}, {"command", QLatin1String(command)}};
    // The port is added only when one is given; the list subcommand passes none.
    if (port)
        document.insert("port", static_cast<qint64>(*port));
    return document;
}

void PrintJson(Console& console, const QJsonObject& document)
{
    // The indented form ends with a line break, which trimmed drops before the text goes out as a
    // result.
    console.result(QString::fromUtf8(QJsonDocument(document).toJson(QJsonDocument::Indented)).trimmed());
}

QJsonObject WithUnit(const QJsonValue& value, const char* unit)
{
    return {{"value", value}, {"unit", QString::fromUtf8(unit)}};
}

QJsonObject IdentityJson(std::uint8_t firmware, std::uint16_t hardwareId, std::uint8_t requiredManager)
{
    return {{"firmware", firmware},
            {"firmwareVersion", VersionNumber(FirmwareVersionText(firmware))},
            {"hardwareId", hardwareId},
            {"requiredManager", requiredManager},
            {"requiredManagerVersion", VersionNumber(RequiredVersionText(requiredManager))}};
}

QJsonObject VersionCheckJson(std::uint8_t firmware, std::uint8_t requiredManager)
{
    return {{"firmwareVersion", VersionNumber(FirmwareVersionText(firmware))},
            {"requiredManagerVersion", VersionNumber(RequiredVersionText(requiredManager))},
            {"compatible", ManagerVersionFits(requiredManager)}};
}

QJsonObject NoAnswerJson()
{
    return {{"error", QStringLiteral("no-answer")}};
}

QJsonObject BlockJson(const MeasurementBlock& block)
{
    const DeviceImage& p = block.parameters;
    QJsonArray delays;
    for (int channel = 0; channel < 3; ++channel)
        delays.append(WaitAcqField(p.ucWaitACQtime(), channel) + 5.5);
    QJsonObject decoded{
        {"delays", WithUnit(delays, "µs")},
        {"minimumOnTime", WithUnit(p.ucQTmin() * 5, "ms")},
        {"temperatureFactor", WithUnit(p.ucTempKompFaktor() / 128.0, "")},
        {"outputVoltage", WithUnit(static_cast<double>(OutputVoltage(block.DACLin)), "V")},
        {"temperature", block.ADCTemp != 0 ? QJsonValue(WithUnit(TemperatureC(block.ADCTemp), "°C")) : QJsonValue()},
    };
    return {{"identity", IdentityJson(block.firmwareVersion, block.hardwareId, block.requiredManagerVersion)},
            {"parameters", Named(ParameterFields(p))},
            {"measurements", Named(MeasurementFields(block))},
            {"decoded", decoded},
            // Kept from the first layout, which had the temperature alone.
            {"temperatureC", block.ADCTemp != 0 ? QJsonValue(TemperatureC(block.ADCTemp)) : QJsonValue()}};
}

QJsonObject CountersJson(const std::array<std::optional<int>, 4>& counts)
{
    static constexpr const char* kNames[] = {"updates", "upperReference", "lowerReference", "gain"};
    QJsonObject counters;
    for (std::size_t i = 0; i < counts.size(); ++i)
        counters.insert(QLatin1String(kNames[i]), counts[i] ? QJsonValue(*counts[i]) : QJsonValue());
    return counters;
}

QJsonArray CellsJson(const std::uint8_t* cells)
{
    QJsonArray array;
    // The caller must supply at least 256 readable cells.
    for (int cell = 0; cell < 256; ++cell)
        array.append(cells[cell]);
    return array;
}

} // namespace kuvot::cli
