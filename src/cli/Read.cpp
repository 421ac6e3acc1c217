/*
 * Reads the sensor's measurement block once and prints it, either as one JSON document or as
 * NAME=VALUE lines, with the parameters before the measurements. If the read fails, the run ends
 * with the station's no-answer report.
 */
#include "cli/ImageTransfer.h"
#include "cli/JsonOutput.h"
#include "cli/ReadFields.h"
#include "cli/Subcommands.h"

#include "core/text/Translate.h"

namespace kuvot::cli {

ExitStatus Read(const Run& run, Station* station)
{
    const std::optional<MeasurementBlock> read = ReadBlock(*station);
    if (!read)
        return station->noAnswer();
    const MeasurementBlock& block = *read;

    if (run.options.has("--json")) {
        QJsonObject document = JsonDocument("read", station->portId());
        const QJsonObject fields = BlockJson(block);
        // The block's fields are merged into the top level of the document beside what
        // JsonDocument put there; a field with the same key would replace that entry.
        for (auto field = fields.begin(); field != fields.end(); ++field)
            document.insert(field.key(), field.value());
        PrintJson(run.console, document);
    } else {
        for (const NamedValue& field : ParameterFields(block.parameters))
            run.console.result(QStringLiteral("%1=%2").arg(QLatin1String(field.name)).arg(field.value));
        for (const NamedValue& field : MeasurementFields(block))
            run.console.result(QStringLiteral("%1=%2").arg(QLatin1String(field.name)).arg(field.value));
    }
    // The note comes after the results in both output forms.
    run.console.note(T("Gerät wurde ausgelesen!"));
    return Success;
}

} // namespace kuvot::cli
