#include "cli/Subcommands.h"

#include "core/identity/IdFile.h"
#include "core/identity/IdNotFound.h"
#include "core/identity/IdTransferExchange.h"
#include "core/text/Fill.h"
#include "core/text/Translate.h"

namespace kuvot::cli {

namespace {
struct IdEntry {
    int tk = kNoTk;
    std::string date;
    std::string type;
    std::string legend;
};

// Empty when the ID is not in the file; `problem` then says why when the
// file itself could not be used.
std::optional<IdEntry> Lookup(const QString& path, int id, QString* problem = nullptr)
{
    IdEntry entry;
    if (IdFileLookup(std::filesystem::path(path.toStdU16String()), id, entry.date, entry.type, entry.tk,
                     entry.legend, nullptr, problem)
        != 0)
        return std::nullopt;
    return entry;
}
} // namespace

// The ID must be in the file before the adapter is touched, as in the window.
Problem CheckSetId(const Options& options)
{
    const std::optional<int> id = NumberIn(options.arguments[0], 0, 65535);
    if (!id)
        return {UsageError, Fill(T("ID %s liegt nicht in 0-65535."), {options.arguments[0]})};
    if (options.value("--id-file").isEmpty())
        return {UsageError, T("set-id verlangt --id-file FILE.")};
    QString problem;
    if (!Lookup(options.value("--id-file"), *id, &problem))
        return {BadInputFile, IdNotFoundLines(problem).join(QLatin1Char('\n'))};
    return {};
}

ExitStatus SetId(const Run& run, Station* station)
{
    const int id = *NumberIn(run.options.arguments[0], 0, 65535);
    // Looked up again: the file may have changed since the check.
    QString problem;
    const std::optional<IdEntry> entry = Lookup(run.options.value("--id-file"), id, &problem);
    if (!entry) {
        for (const QString& line : IdNotFoundLines(problem))
            run.console.message(line);
        return BadInputFile;
    }
    run.console.result(QString::fromStdString(IdEntryCaption(entry->type, entry->legend, entry->tk, entry->date)));
    const IdTransferOutcome outcome = IdTransferExchange(
        station->link(), [station] { return station->handle(); }, id, entry->tk, station->buffer(), {});
    if (station->link().stopped())
        return NoAnswer;
    // What failed is a message, so that a script reading the results never
    // takes it for one.
    if (outcome.idHeld)
        run.console.result(T("Die ID wurde richtig übertragen."));
    else
        run.console.message(T("Die ID wurde nicht oder falsch übertragen!!!"));
    if (entry->tk != kNoTk && outcome.tkHeld)
        run.console.result(T("Temperatur TK wurde richtig übertragen."));
    else if (entry->tk != kNoTk)
        run.console.message(T("Temperatur TK wurde nicht oder falsch übertragen!!!"));
    const bool held = outcome.idHeld && (entry->tk == kNoTk || outcome.tkHeld);
    return held ? Success : VerificationFailed;
}

} // namespace kuvot::cli
