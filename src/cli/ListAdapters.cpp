/*
 * Lists each adapter the driver reports, reading its port ID through an AdapterLink and naming its
 * chip. Usable ones go to standard output as port and chip, or into a JSON array. An adapter with
 * an unsupported chip, or one that cannot be opened, gets a message on standard error. The
 * driver's last problem text, when there is one, is translated into these messages.
 */
#include "cli/JsonOutput.h"
#include "cli/Subcommands.h"

#include "core/text/Fill.h"
#include "core/text/Translate.h"

namespace kuvot::cli {

namespace {
QString ChipName(unsigned type)
{
    // A chip type without a name shows its number instead, as "Typ 5" in the person's language.
    switch (type) {
    case FtChipFt232R:
        return QStringLiteral("FT232R");
    case FtChipFtX:
        return QStringLiteral("FT-X");
    default:
        return Fill(T("Typ %u"), {type});
    }
}
} // namespace

// Every adapter the driver lists, with the reason when one cannot be used,
// so that a technician sees a missing access right as well as a wrong chip.
// None attached is no error: the list is empty.
ExitStatus ListAdapters(const Run& run, Station*)
{
    AdapterLink link(*run.driver, run.clock);
    unsigned count = 0;
    if (run.driver->createDeviceInfoList(count) != FtOk) {
        const std::string problem = run.driver->lastProblem();
        run.console.message(problem.empty() ? T("Die Adapter lassen sich nicht auflisten.")
                                            : T(QString::fromStdString(problem)));
        return NoAdapter;
    }
    QJsonArray adapters;
    for (unsigned index = 0; index < count; ++index) {
        FtDeviceInfo info;
        run.driver->getDeviceInfoDetail(index, info);
        PortId portId = 0;
        const int status = link.ReadPortId(index, portId);
        if (status == FtOk) {
            if (!run.options.has("--json"))
                run.console.result(Fill(QStringLiteral("%lu\t%s"), {portId, ChipName(info.type)}));
            adapters.append(QJsonObject{{"port", static_cast<qint64>(portId)}, {"chip", ChipName(info.type)}});
        } else if (status == FtUnsupportedType) {
            // The index is shown counted from 1, so the first adapter reads "Adapter 1".
            run.console.message(Fill(T("Adapter %u: Chip-Typ %s wird nicht unterstützt."), {index + 1, ChipName(info.type)}));
        } else {
            const std::string problem = run.driver->lastProblem();
            run.console.message(Fill(T("Adapter %u: nicht zu öffnen (Status %d). %s"),
                                     {index + 1, status, T(QString::fromStdString(problem))}));
        }
    }
    if (run.options.has("--json")) {
        QJsonObject document = JsonDocument("list");
        document.insert("adapters", adapters);
        PrintJson(run.console, document);
    }
    // If adapters were found but none could be used, the run ends with NoAdapter; with none
    // attached it succeeds and the list is empty.
    return count > 0 && adapters.isEmpty() ? NoAdapter : Success;
}

} // namespace kuvot::cli
