/*
 * Writes a service report. It connects, then gathers identity, version check, measurement block,
 * counters and all 256 cells into one JSON object, one key per step, and writes that object to the
 * --out file. A step that fails gets a no-answer entry and clears `complete`, but the later steps
 * still run, so a file is written even for a silent sensor. The status is BadInputFile if the file
 * cannot be written; otherwise it is Success only when every step answered, and NoAnswer when any
 * step did not.
 */
#include "cli/ImageTransfer.h"
#include "cli/JsonOutput.h"
#include "cli/Subcommands.h"

#include "core/calibration/CounterRead.h"
#include "core/device/ConnectExchange.h"
#include "core/device/ManagerVersion.h"
#include "core/files/FileBytes.h"
#include "core/files/RegularFile.h"
#include "core/identity/CellExchange.h"
#include "core/text/Translate.h"

#include <QJsonDocument>

namespace kuvot::cli {

// Runs before any adapter is opened: without --out there is nothing to check, otherwise the target
// itself is checked.
Problem CheckReport(const Options& options)
{
    if (!options.values.contains(QStringLiteral("--out")))
        return {UsageError, T("report verlangt --out FILE.")};
    return CheckOutTarget(options);
}

// Everything support asks for, in one document; a step that fails is noted
// in its place and the others still run, so that even a sensor that does not
// answer gives a report.
ExitStatus Report(const Run& run, Station* station)
{
    QJsonObject report = JsonDocument("report", station->portId());
    report.insert("tool", QStringLiteral("kuvot %1").arg(QLatin1String(kManagerVersion)));
    // The report row is marked connectsItself, so the connect happens here and a failure is
    // recorded in the report instead of ending the run.
    bool complete = station->connect() == Success;
    const Identity& identity = station->identity();
    report.insert("identity", complete ? IdentityJson(identity.firmware, identity.hardwareId, identity.requiredManager)
                                       : NoAnswerJson());

    station->clock().pause(kBetweenConnectStepsMs);
    // The version answer lands in the station's shared buffer; bytes 0 and 3 are read right away,
    // before the later steps fill the same buffer again.
    std::uint8_t* const answer = station->buffer().data();
    if (const ExchangeResult version = VersionExchange(station->link(), station->handle(), answer); version.ok()) {
        report.insert("versionCheck", VersionCheckJson(answer[0], answer[3]));
    } else {
        report.insert("versionCheck", NoAnswerJson());
        complete = false;
    }

    if (const std::optional<MeasurementBlock> block = ReadBlock(*station)) {
        report.insert("read", BlockJson(*block));
    } else {
        report.insert("read", NoAnswerJson());
        complete = false;
    }

    const CounterValues counts = ReadCounters(station->link(), station->handle(), station->buffer());
    QJsonObject counters = CountersJson(counts);
    // If any of the counters did not answer, an error key is added beside the values that
    // CountersJson produced.
    if (std::any_of(counts.begin(), counts.end(), [](const std::optional<int>& c) { return !c; })) {
        // The error text is taken from the no-answer object, so every failed step carries the same
        // wording.
        counters.insert("error", NoAnswerJson()["error"]);
        complete = false;
    }
    report.insert("counters", counters);

    if (DumpCells(station->link(), station->handle(), station->buffer())) {
        // DumpCells has just filled the shared buffer with the cells, and CellsJson reads them
        // from there.
        report.insert("cells", CellsJson(station->buffer().data()));
    } else {
        report.insert("cells", NoAnswerJson());
        complete = false;
    }

    const QString path = run.options.value("--out");
    // The file is written only once all steps are done; the whole document is held in memory until
    // then.
    if (const QString reason = ReplaceFile(path, QJsonDocument(report).toJson(QJsonDocument::Indented).toStdString());
        !reason.isEmpty()) {
        run.console.message(UnwritableFileLine(path, reason));
        return BadInputFile;
    }
    run.console.result(path);
    // After an interruption this note is left out, but the status still reports the incomplete
    // report as NoAnswer.
    if (!complete && !station->link().stopped())
        run.console.message(T("Nicht jeder Schritt gelang; der Bericht sagt, welcher nicht."));
    return complete ? Success : NoAnswer;
}

} // namespace kuvot::cli
