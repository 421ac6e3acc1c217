#include "cli/Subcommands.h"

#include "calibration/ReferenceExchange.h"
#include "device/ReadAllExchange.h"
#include "shell/Fill.h"
#include "shell/Translate.h"

namespace kuvot::cli {

namespace {

// One reference step as the window runs it: the measurement, a read-all
// after a success, and the step's end whatever came of it.
ExitStatus ReferenceStepRun(Station& station, const ReferenceStep& step)
{
    Console& console = station.console();
    console.message(T(step.startLine));
    const ReferenceOutcome outcome =
        ReferenceExchange(station.link(), station.handle(), step.command, station.buffer());
    ExitStatus status = Failed;
    switch (outcome.result) {
    case ReferenceResult::LinkNotOpen:
        status = station.noAnswer();
        break;
    case ReferenceResult::TransmissionFault:
        status = station.transmissionFault();
        break;
    case ReferenceResult::Calibrated:
        console.result(Fill(T("Abgleich OK -> %d"), {outcome.value}));
        ReadAllExchange(station.link(), station.handle(), station.buffer());
        status = Success;
        break;
    case ReferenceResult::DifferenceTooSmall:
        console.message(Fill(T(step.tooCloseLine), {outcome.value}));
        break;
    case ReferenceResult::OtherStatus:
        console.message(Fill(T("Abgleich nicht ausgeführt, Status %d"), {station.buffer()[2]}));
        break;
    }
    EndReferenceStep(station.link(), station.handle());
    return status;
}

} // namespace

ExitStatus Calibrate(const Run& run, Station* station)
{
    const QString what = run.options.arguments[0];
    if (what == QLatin1String("ref-min") || what == QLatin1String("ref-max"))
        return ReferenceStepRun(*station, what == QLatin1String("ref-min") ? kLowerStep : kUpperStep);
    // "ref": both, the upper whatever the lower gave, as the window runs them.
    const ExitStatus lower = ReferenceStepRun(*station, kLowerStep);
    const ExitStatus upper = ReferenceStepRun(*station, kUpperStep);
    return lower != Success ? lower : upper;
}

} // namespace kuvot::cli
