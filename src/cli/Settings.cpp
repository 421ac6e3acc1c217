#include "cli/ImageTransfer.h"
#include "cli/Subcommands.h"

#include "core/device/DeviceImage.h"
#include "core/device/IdentityTexts.h"
#include "core/files/RegularFile.h"
#include "core/settings/SettingsFile.h"
#include "core/settings/SettingsFileSave.h"
#include "core/text/Fill.h"
#include "core/text/Translate.h"

namespace kuvot::cli {

namespace {

// The file as it may be sent: read whole, with every parameter in its
// editor's range. Nobody looks at the values before they go, unlike in the
// window, so a file that would send zeros or changed values is refused.
std::optional<SettingsValues> SendableSettings(const QString& path, QString& problem)
{
    const FileRead read = ReadRegularFile(path, kSettingsFileMaxBytes);
    if (!read.bytes) {
        problem = UnreadableFileLine(path, read.reason);
        return std::nullopt;
    }
    problem = SettingsProblem(path, *read.bytes);
    if (!problem.isEmpty())
        return std::nullopt;
    return ReadSettings(*read.bytes);
}

} // namespace

Problem CheckSave(const Options& options)
{
    const QString path = options.arguments[0];
    if (const QString reason = WriteTargetProblem(path); !reason.isEmpty())
        return {BadInputFile, UnwritableFileLine(path, reason)};
    if (const FileRead former = FormerSettingsFile(path); !former.bytes)
        return {BadInputFile, UnreadableFileLine(path, former.reason)};
    return {};
}

// The window saves what its editors hold; here that is what the sensor holds.
ExitStatus Save(const Run& run, Station* station)
{
    const std::optional<DeviceImage> image = ReadImage(*station);
    if (!image)
        return station->noAnswer();
    const QString path = run.options.arguments[0];
    const QString hwid = HardwareIdText(station->identity().hardwareId);
    if (const QString reason = SaveSettingsFile(path, hwid, *image, QString()); !reason.isEmpty()) {
        run.console.message(UnwritableFileLine(path, reason));
        return BadInputFile;
    }
    run.console.result(path);
    return Success;
}

Problem CheckLoad(const Options& options)
{
    QString problem;
    if (!SendableSettings(options.arguments[0], problem))
        return {BadInputFile, problem};
    return {};
}

// The file's eleven bytes over what the sensor holds, sent as the window
// sends them after loading the file.
ExitStatus Load(const Run& run, Station* station)
{
    QString problem;
    const std::optional<SettingsValues> values = SendableSettings(run.options.arguments[0], problem);
    if (!values) {
        run.console.message(problem);
        return BadInputFile;
    }
    run.console.note(SettingsVersionLine(values->version));
    std::optional<DeviceImage> image = ReadImage(*station);
    if (!image)
        return station->noAnswer();
    for (std::size_t i = 0; i < kSettingsBytes.size(); ++i)
        (*image)[kSettingsBytes[i].field] = values->bytes[i];
    ThroughEditors(*image);
    const ExitStatus sent = SendImage(*station, *image);
    if (sent == Success)
        run.console.result(T("Die Einstellungen wurden übertragen!"));
    return sent;
}

// Compares without writing: each parameter the file gives otherwise than the
// sensor holds it is one line, and any makes the run fail.
ExitStatus Verify(const Run& run, Station* station)
{
    QString problem;
    const std::optional<SettingsValues> values = SendableSettings(run.options.arguments[0], problem);
    if (!values) {
        run.console.message(problem);
        return BadInputFile;
    }
    const std::optional<DeviceImage> image = ReadImage(*station);
    if (!image)
        return station->noAnswer();
    int differences = 0;
    for (std::size_t i = 0; i < kSettingsBytes.size(); ++i) {
        const int held = (*image)[kSettingsBytes[i].field];
        if (held == values->bytes[i])
            continue;
        // Data for a script: the same words in every language.
        run.console.result(QStringLiteral("%1: sensor=%2 file=%3")
                               .arg(QLatin1String(kSettingsBytes[i].key))
                               .arg(held)
                               .arg(values->bytes[i]));
        ++differences;
    }
    if (differences > 0) {
        run.console.message(Fill(T("%d Parameter weichen von der Datei ab."), {differences}));
        return VerificationFailed;
    }
    run.console.note(T("Der Sensor hält die Einstellungen der Datei."));
    return Success;
}

} // namespace kuvot::cli
