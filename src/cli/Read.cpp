#include "cli/ImageTransfer.h"
#include "cli/ReadFields.h"
#include "cli/Subcommands.h"

#include "core/text/Translate.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace kuvot::cli {

namespace {
QJsonObject JsonOf(const std::vector<NamedValue>& fields)
{
    QJsonObject object;
    for (const NamedValue& field : fields)
        object.insert(QLatin1String(field.name), field.value);
    return object;
}
} // namespace

ExitStatus Read(const Run& run, Station* station)
{
    const std::optional<MeasurementBlock> read = ReadBlock(*station);
    if (!read)
        return station->noAnswer();
    const MeasurementBlock& block = *read;

    if (run.options.has("--json")) {
        QJsonObject identity{{"firmware", block.firmwareVersion},
                             {"hardwareId", block.hardwareId},
                             {"requiredManager", block.requiredManagerVersion}};
        QJsonObject all{{"parameters", JsonOf(ParameterFields(block.parameters))},
                        {"measurements", JsonOf(MeasurementFields(block))},
                        {"temperatureC", block.ADCTemp != 0 ? QJsonValue(TemperatureC(block.ADCTemp)) : QJsonValue()},
                        {"identity", identity}};
        run.console.result(QString::fromUtf8(QJsonDocument(all).toJson(QJsonDocument::Indented)).trimmed());
    } else {
        for (const NamedValue& field : ParameterFields(block.parameters))
            run.console.result(QStringLiteral("%1=%2").arg(QLatin1String(field.name)).arg(field.value));
        for (const NamedValue& field : MeasurementFields(block))
            run.console.result(QStringLiteral("%1=%2").arg(QLatin1String(field.name)).arg(field.value));
    }
    run.console.note(T("Gerät wurde ausgelesen!"));
    return Success;
}

} // namespace kuvot::cli
