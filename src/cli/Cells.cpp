/*
 * Runs the cell subcommands (dump, peek, poke and restore) and the checks for `--out` targets and
 * restore images, which run before the sensor is reached. Dump reads every cell into the station's
 * shared answer buffer, then writes them as an image file, as JSON or as one line per cell. Poke
 * and restore write through WriteCellChecked, which sorts each write into held, refused or
 * unanswered, so a sensor that falls silent is reported once through the station's no-answer
 * status. Every exchange reuses the station's buffer, so its contents stay valid only until the
 * next exchange. Restore skips the ID cells unless `--with-id` is given.
 */
#include "cli/JsonOutput.h"
#include "cli/Subcommands.h"

#include "core/files/FileBytes.h"
#include "core/files/RegularFile.h"
#include "core/identity/CellExchange.h"
#include "core/identity/CellImageFile.h"
#include "core/text/Fill.h"
#include "core/text/Translate.h"

#include <algorithm>

namespace kuvot::cli {

namespace {

// The cells that identify the sensor: copied only when asked for, so that
// one sensor's image cannot give another its ID.
constexpr bool IsIdCell(int cell)
{
    return cell == Cell::IdHigh || cell == Cell::IdLow;
}

// Without verbose output the trace is empty and the writes pass on no cell lines; the lambda holds
// the console by reference, so the trace must not outlive it.
CellTrace TraceOn(Console& console)
{
    if (!console.verbose())
        return {};
    return [&console](std::uint8_t cell, std::uint8_t value) { console.trace(CellLine(cell, value)); };
}

// Held: the cell gives back the written value; Refused: the sensor still reads but gives another
// value; Unanswered: the link was stopped or the cell could not be read afterwards.
enum class CellWrite { Held, Refused, Unanswered };

// The core's write says only whether the value is held; a sensor that then
// gives no read either has fallen silent, which is a missing answer to be
// reported once, not a refusal of every cell to come.
CellWrite WriteCellChecked(Station& station, int cell, std::uint8_t value, const CellTrace& trace)
{
    AdapterLink& link = station.link();
    // A result equal to the written value is the only case counted as held.
    if (WriteCellVerified(link, station.handle(), cell, value, station.buffer(), trace) == value)
        return CellWrite::Held;
    // Testing stopped() first keeps an interrupted run from sending another read; a failed read
    // means the sensor is silent, not that it refused.
    if (link.stopped()
        || !ReadCell(link, station.handle(), static_cast<std::uint8_t>(cell), station.buffer()))
        return CellWrite::Unanswered;
    return CellWrite::Refused;
}

} // namespace

// Runs before the sensor is opened, so an unwritable `--out` path ends the run with BadInputFile
// before any exchange; without `--out` there is nothing to check.
Problem CheckOutTarget(const Options& options)
{
    const QString path = options.value("--out");
    if (options.values.contains(QStringLiteral("--out")))
        if (const QString reason = WriteTargetProblem(path); !reason.isEmpty())
            return {BadInputFile, UnwritableFileLine(path, reason)};
    return {};
}

ExitStatus Dump(const Run& run, Station* station)
{
    // DumpCells fills the station buffer, and the cells below are read straight from it, so no
    // other exchange may come before they are copied or printed.
    if (!DumpCells(station->link(), station->handle(), station->buffer()))
        return station->noAnswer();
    const std::uint8_t* cells = station->buffer().data();
    if (run.options.values.contains(QStringLiteral("--out"))) {
        const QString path = run.options.value("--out");
        // Value-initialised image; copy_n takes exactly image.size() bytes from the start of the
        // answer buffer.
        CellImage image{};
        std::copy_n(cells, image.size(), image.begin());
        // ReplaceFile gives an empty string on success and the reason otherwise; a failure prints
        // nothing on standard output and gives the same status as CheckOutTarget.
        if (const QString reason = ReplaceFile(path, CellImageBytes(path, image));
            !reason.isEmpty()) {
            run.console.message(UnwritableFileLine(path, reason));
            return BadInputFile;
        }
        // The path is the result line, so a script learns where the image went.
        run.console.result(path);
    } else if (run.options.has("--json")) {
        QJsonObject document = JsonDocument("dump", station->portId());
        document.insert("cells", CellsJson(cells));
        PrintJson(run.console, document);
    } else {
        // AnswerLength::Dump lines in all, one per cell.
        for (int cell = 0; cell < AnswerLength::Dump; ++cell)
            run.console.result(CellLine(cell, cells[cell]));
    }
    return Success;
}

ExitStatus Peek(const Run& run, Station* station)
{
    const int cell = *NumberIn(run.options.arguments[0], 0, 255);
    // No value means no answer, which becomes the station's no-answer status.
    const auto value = ReadCell(station->link(), station->handle(), static_cast<std::uint8_t>(cell), station->buffer());
    if (!value)
        return station->noAnswer();
    if (run.options.has("--json")) {
        QJsonObject document = JsonDocument("peek", station->portId());
        document.insert("cell", cell);
        document.insert("value", *value);
        PrintJson(run.console, document);
    } else {
        run.console.result(CellLine(cell, *value));
    }
    return Success;
}

// Unlike the service window's write, the cell is read back: a script learns
// whether the sensor took the value.
ExitStatus Poke(const Run& run, Station* station)
{
    const int cell = *NumberIn(run.options.arguments[0], 0, kHighestWritableCell);
    const int value = *NumberIn(run.options.arguments[1], 0, 255);
    const CellWrite written = WriteCellChecked(*station, cell, static_cast<std::uint8_t>(value), TraceOn(run.console));
    // Unanswered gives the no-answer status, Refused gives VerificationFailed with a message, and
    // only a held value prints the cell line.
    if (written == CellWrite::Unanswered)
        return station->noAnswer();
    if (written == CellWrite::Refused) {
        run.console.message(Fill(T("Zelle %d hält den Wert %d nicht."), {cell, value}));
        return VerificationFailed;
    }
    run.console.result(CellLine(cell, value));
    return Success;
}

// Reads the image only to validate it, before the question and the connection; Restore reads it
// again, so a file spoiled in between still ends as BadInputFile there.
Problem CheckRestore(const Options& options)
{
    QString problem;
    if (!ReadCellImage(options.arguments[0], problem))
        return {BadInputFile, problem};
    return {};
}

// Cells 0-253 from an image, each read back; 254 and 255 are the frames'
// read and command addresses and cannot be written.
ExitStatus Restore(const Run& run, Station* station)
{
    QString problem;
    const std::optional<CellImage> image = ReadCellImage(run.options.arguments[0], problem);
    if (!image) {
        run.console.message(problem);
        return BadInputFile;
    }
    const bool withId = run.options.has("--with-id");
    const CellTrace trace = TraceOn(run.console);
    int refused = 0;
    // An interruption stops the loop; the check after the loop then returns NoAnswer without the
    // summary.
    for (int cell = 0; cell <= kHighestWritableCell && !station->link().stopped(); ++cell) {
        // Skipped ID cells count too, so the progress reaches its total on the last writable cell.
        run.console.progress(T("Schreibe"), cell + 1, kHighestWritableCell + 1);
        if (IsIdCell(cell) && !withId)
            continue;
        const std::uint8_t value = (*image)[static_cast<std::size_t>(cell)];
        const CellWrite written = WriteCellChecked(*station, cell, value, trace);
        // A silent sensor ends the restore at once; a refused cell is reported and the loop goes
        // on, so every refusal gets its own line.
        if (written == CellWrite::Unanswered)
            return station->noAnswer();
        if (written == CellWrite::Refused) {
            run.console.message(Fill(T("Zelle %d hält den Wert %d nicht."), {cell, value}));
            ++refused;
        }
    }
    if (station->link().stopped())
        return NoAnswer;
    if (!withId)
        run.console.note(T("Die ID-Zellen 200 und 201 blieben wie sie waren (mit --with-id auch sie schreiben)."));
    if (refused > 0)
        return VerificationFailed;
    // The count is fixed rather than counted: 254 writable cells, or 254 - 2 = 252 when the two ID
    // cells were skipped.
    run.console.result(Fill(T("%d Zellen geschrieben und geprüft."), {withId ? 254 : 252}));
    return Success;
}

} // namespace kuvot::cli
