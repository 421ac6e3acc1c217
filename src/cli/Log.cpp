/*
 * Runs the data logger. Its options are checked before the sensor is touched. The sensor's
 * measurement block is then read at a fixed interval, and each sample that the chosen store rule
 * takes is appended to a CSV or ASCII file. The waits are cut into short slices, so an
 * interruption ends a wait within one slice. Each record is in the file before its line is shown,
 * and the first stored sample writes the file's header instead of a record.
 */
#include "cli/Interruption.h"
#include "cli/Subcommands.h"

#include "core/device/MeasurementBlock.h"
#include "core/files/RegularFile.h"
#include "core/device/ReadAllExchange.h"
#include "core/logger/LoggerRecords.h"
#include "core/text/Fill.h"
#include "core/text/Translate.h"

#include <QDateTime>

#include <algorithm>

namespace kuvot::cli {

namespace {

// A pause that an interruption ends early, so that the sensor is still put
// back into its operating mode and the adapter closed.
constexpr int kWaitSliceMs = 100;

void PauseUnlessInterrupted(Clock& clock, int ms)
{
    // The wait goes in slices of at most 100 ms: a 250 ms pause takes 100, 100, then 50, and stops
    // at the first slice end after a signal.
    for (int waited = 0; waited < ms && !Interrupted(); waited += kWaitSliceMs)
        clock.pause(std::min(kWaitSliceMs, ms - waited));
}

std::optional<StoreRule> RuleOf(const QString& text)
{
    if (text == QLatin1String("up"))
        return StoreRule::Rising;
    if (text == QLatin1String("down"))
        return StoreRule::Falling;
    if (text == QLatin1String("change"))
        return StoreRule::Change;
    return std::nullopt;
}

} // namespace

Problem CheckLog(const Options& options)
{
    if (!NumberIn(options.value("--interval"), 1, 10))
        return {UsageError, T("log verlangt --interval S mit S in 1-10.")};
    if (!RuleOf(options.value("--rule")))
        return {UsageError, T("log verlangt --rule up, down oder change.")};
    // Exactly one of --csv and --ascii must be given; both or neither compare equal and are
    // refused.
    if (options.values.contains(QStringLiteral("--csv")) == options.values.contains(QStringLiteral("--ascii")))
        return {UsageError, T("log verlangt --csv FILE oder --ascii FILE.")};
    if (options.values.contains(QStringLiteral("--samples")) && !NumberIn(options.value("--samples"), 1, 1000000))
        return {UsageError, T("--samples verlangt eine Zahl ab 1.")};
    const QString path = options.value(options.values.contains(QStringLiteral("--csv")) ? "--csv" : "--ascii");
    if (const QString reason = WriteTargetProblem(path); !reason.isEmpty())
        return {BadInputFile, UnwritableFileLine(path, reason)};
    return {};
}

// The data logger: a read-all every interval; a sample the rule takes is
// appended to the file at once, so that an interrupted night keeps its records.
ExitStatus Log(const Run& run, Station* station)
{
    const Options& options = run.options;
    const bool csv = options.values.contains(QStringLiteral("--csv"));
    const LoggerFormat format = csv ? LoggerFormat::Csv : LoggerFormat::Ascii;
    const QString path = options.value(csv ? "--csv" : "--ascii");
    const StoreRule rule = *RuleOf(options.value("--rule"));
    // The option runs from 1 to 10 while SamplingIntervalMs takes an index from 0, hence the minus
    // one.
    const int intervalMs = SamplingIntervalMs(*NumberIn(options.value("--interval"), 1, 10) - 1);
    // Without --samples, taken never reaches -1, so the loop runs until an interruption or a
    // failure.
    const int samples = options.values.contains(QStringLiteral("--samples")) ? *NumberIn(options.value("--samples"), 1, 1000000) : -1;

    run.console.result(T("Zeit (°C) / Summe / SummeTK / ADCTemp  /Q  #Datensatz"));
    std::uint16_t lastAdcTemp = InitialLastAdcTemp(rule);
    bool lastQ = false;
    int recordCount = 0;
    ExitStatus status = Success;
    for (int taken = 0; !Interrupted() && taken != samples; ++taken) {
        if (taken > 0)
            PauseUnlessInterrupted(station->clock(), intervalMs);
        if (Interrupted())
            break;
        if (!ReadAllExchange(station->link(), station->handle(), station->buffer())) {
            // After a stop request the failed read belongs to the interruption, not to a missing
            // answer, so the status is left as it is.
            if (!station->link().stopped())
                status = station->noAnswer();
            break;
        }
        const MeasurementBlock block = DecodeMeasurementBlock(station->buffer().data());
        const bool q = block.Status & StatusBit::OutputOn;
        // A block with ADCTemp 0 is neither stored nor made the new reference; only stored samples
        // update lastAdcTemp and lastQ.
        if (block.ADCTemp == 0 || !ShouldStore(rule, {block.ADCTemp, q}, lastAdcTemp, lastQ))
            continue;
        lastAdcTemp = block.ADCTemp;
        lastQ = q;
        const int celsius = TemperatureC(block.ADCTemp);
        const QString qText = q ? QStringLiteral("1") : QStringLiteral("0");
        const std::string bytes =
            recordCount == 0 ? LoggerHeader(format, block.parameters.Ref1(), block.parameters.ADC_TempRef())
                             : LoggerRecord(format,
                                            {QString::number(celsius), QString::number(block.Summe),
                                             QString::number(block.SummeTK), QString::number(block.ADCTemp), qText},
                                            QStringLiteral(";"));
        if (!AppendRecord(path, bytes)) {
            run.console.message(T("Die Datei \"%1\" konnte nicht geschrieben werden.").arg(path));
            status = BadInputFile;
            break;
        }
        // The window's log line, after the time it was taken; said only once
        // the record is in the file, so that the output never shows one the
        // file lacks.
        if (recordCount > 0) {
            const QDateTime now = QDateTime::currentDateTime();
            // The time is turned into one with a fixed offset from UTC, so the ISO text carries
            // that offset.
            run.console.result(now.toOffsetFromUtc(now.offsetFromUtc()).toString(Qt::ISODate) + QLatin1Char(' ')
                               + LoggerLogLine(celsius, block.Summe, block.SummeTK, block.ADCTemp, qText, recordCount));
        }
        ++recordCount;
    }
    if (Interrupted())
        run.console.message(Fill(T("Aufzeichnung beendet (%s): %d Datensätze in %s."), {SignalName(), recordCount, path}));
    return status;
}

} // namespace kuvot::cli
