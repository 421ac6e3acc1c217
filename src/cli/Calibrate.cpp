#include "cli/ImageTransfer.h"
#include "cli/Subcommands.h"

#include "core/calibration/DelayTrial.h"
#include "core/calibration/GainCommand.h"
#include "core/calibration/ReferenceExchange.h"
#include "core/device/ReadAllExchange.h"
#include "core/text/Fill.h"
#include "core/text/Translate.h"

#include <algorithm>

namespace kuvot::cli {

namespace {

// One reference step as the window runs it: the measurement, a read-all
// after a success, and the step's end whatever came of it.
ExitStatus ReferenceStepRun(Station& station, const ReferenceStep& step)
{
    Console& console = station.console();
    console.note(T(step.startLine));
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

// Both references, the upper whatever the lower gave, as the window runs them.
ExitStatus BothReferences(Station& station)
{
    const ExitStatus lower = ReferenceStepRun(station, kLowerStep);
    const ExitStatus upper = ReferenceStepRun(station, kUpperStep);
    return lower != Success ? lower : upper;
}

// As the window's gain calibration: the sensor's adjustment, both references
// and a reconnect whatever came of the command, then the potentiometers that
// reached an end.
ExitStatus Gain(Station& station)
{
    Console& console = station.console();
    ExitStatus status = Success;
    switch (GainCommand(station.link(), station.handle(), station.buffer())) {
    case GainCommandResult::Accepted:
        console.note(T("-> Abgleich für Verstärkung wird ausgeführt !"));
        break;
    case GainCommandResult::Refused:
    case GainCommandResult::LinkNotOpen:
        status = station.transmissionFault();
        break;
    }
    ExitStatus references = Success;
    ExitStatus connected = Success;
    GainFollowUp(station.clock(), {[&] { console.note(T("Abgleich fertig !")); },
                                   [&] { references = BothReferences(station); },
                                   [&] { connected = station.connect(); }});
    if (connected != Success)
        return connected;
    const std::optional<DeviceImage> image = ReadImage(station);
    if (!image)
        return station.noAnswer();
    for (int k = 0; k < 3; ++k)
        console.result(QStringLiteral("Poti%1=%2").arg(k).arg(image->Poti(k)));
    for (int k = 0; k < 3; ++k)
        if (image->Poti(k) == kLowestPoti)
            console.message(T(kPotiLowestLines[k]));
    for (int k = 0; k < 3; ++k)
        if (image->Poti(k) >= kHighestPoti)
            console.message(T(kPotiHighestLines[k]));
    return status != Success ? status : references;
}

// As the window's delay calibration: every code tried on all channels, the
// best kept per channel and sent with send-all.
ExitStatus Delay(Station& station)
{
    Console& console = station.console();
    std::optional<DeviceImage> image = ReadImage(station);
    if (!image)
        return station.noAnswer();
    console.note(T("Kalibrierung läuft, bitte warten...."));
    const std::array<int, kChannels> before{WaitAcqField(image->ucWaitACQtime(), 0),
                                            WaitAcqField(image->ucWaitACQtime(), 1),
                                            WaitAcqField(image->ucWaitACQtime(), 2)};
    DelayTrialHooks hooks;
    hooks.readAll = [&] { return ReadAllExchange(station.link(), station.handle(), station.buffer()); };
    const auto trial = DelayTrial(station.link(), [&station] { return station.handle(); }, station.buffer(), hooks);
    // An interrupted trial measured only some codes: its choice is no choice,
    // and the sensor keeps the last code tried.
    if (station.link().stopped()) {
        console.message(T("Die Erfassungsverzögerung des Sensors (Zelle 11) ist noch ein Versuchswert; "
                          "den Abgleich wiederholen oder die Einstellungen neu laden."));
        return NoAnswer;
    }
    if (std::none_of(trial.begin(), trial.end(), [](const DelayMeasurement& m) { return m.has_value(); }))
        return station.noAnswer();
    const DelayChoice choice = ChooseDelays(trial, before);
    (*image)[Field::ucWaitACQtime] = PackedDelays(choice.codes);
    if (const ExitStatus sent = SendImage(station, *image); sent != Success)
        return sent;
    console.note(T("Kalibrierung beendet, Werte sind übertragen"));
    for (const QString& line : choice.lines)
        console.result(line);
    return Success;
}

} // namespace

ExitStatus Calibrate(const Run& run, Station* station)
{
    const QString what = run.options.arguments[0];
    if (what == QLatin1String("ref-min") || what == QLatin1String("ref-max"))
        return ReferenceStepRun(*station, what == QLatin1String("ref-min") ? kLowerStep : kUpperStep);
    if (what == QLatin1String("gain"))
        return Gain(*station);
    if (what == QLatin1String("delay"))
        return Delay(*station);
    return BothReferences(*station);
}

} // namespace kuvot::cli
