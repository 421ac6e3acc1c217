#include "cli/Subcommands.h"

#include "device/IdentityTexts.h"
#include "device/MeasurementBlock.h"
#include "device/ReadAllExchange.h"
#include "device/SendAllExchange.h"
#include "shell/FileBytes.h"
#include "shell/Fill.h"
#include "shell/SettingsFile.h"
#include "shell/Translate.h"

#include <QFileInfo>

namespace kuvot::cli {

namespace {
// As the window's connect waits before its read-all.
constexpr int kAfterConnectMs = 250;

// The sensor's parameter cells as they are now.
std::optional<DeviceImage> ReadImage(Station& station)
{
    station.clock().pause(kAfterConnectMs);
    if (!ReadAllExchange(station.link(), station.handle(), station.buffer()))
        return std::nullopt;
    return DecodeMeasurementBlock(station.buffer().data()).parameters;
}
} // namespace

// The window saves what its editors hold; here that is what the sensor holds.
ExitStatus Save(const Run& run, Station* station)
{
    const std::optional<DeviceImage> image = ReadImage(*station);
    if (!image)
        return station->noAnswer();
    const QString path = run.options.arguments[0];
    // The lines of the file that are not ours stay as they were; a file that
    // exists but cannot be read is not overwritten with ours alone.
    const std::optional<std::string> former = QFileInfo::exists(path) ? ReadFileBytes(path) : std::string();
    const QString hwid = HardwareIdText(station->identity().hardwareId);
    if (!former || !ReplaceFileBytes(path, WriteSettings(*former, hwid, *image, QString()))) {
        run.console.message(T("Die Datei \"%1\" konnte nicht gespeichert werden.").arg(path));
        return Failed;
    }
    run.console.result(path);
    return Success;
}

Problem CheckLoad(const Options& options)
{
    if (!ReadFileBytes(options.arguments[0]))
        return {BadInputFile, Fill(T("Die Datei %s kann nicht gelesen werden."), {options.arguments[0]})};
    return {};
}

// The file's eleven bytes over what the sensor holds, sent as send-all sends
// them. Beyond the window's check that the read-back answers, the cells read
// back must be the ones sent: a script has no eyes on the values.
ExitStatus Load(const Run& run, Station* station)
{
    const SettingsValues values = ReadSettings(ReadFileBytes(run.options.arguments[0]).value_or(std::string()));
    run.console.message(SettingsVersionLine(values.version));
    std::optional<DeviceImage> image = ReadImage(*station);
    if (!image)
        return station->noAnswer();
    for (std::size_t i = 0; i < kSettingsBytes.size(); ++i)
        (*image)[kSettingsBytes[i].field] = values.bytes[i];

    SendAllHooks hooks;
    hooks.passStart = [&] { run.console.message(T("Übertrage die Einstellungen...")); };
    hooks.cellSent = [&](int cell) {
        run.console.progress(T("Übertrage"), cell + 1, static_cast<int>(kDeviceImageSize));
    };
    hooks.afterWrites = [&] { run.console.message(T("Prüfe die Übertragung...")); };
    hooks.readBack = [&] { return ReadAllExchange(station->link(), station->handle(), station->buffer()); };
    const SendAllOutcome outcome = SendAllExchange(
        station->link(), [station] { return station->handle(); }, *image, station->buffer(), hooks);
    if (!outcome.done) {
        run.console.message(T("Fehler beim Auslesen der Einstellungen!"));
        return NoAnswer;
    }
    if (!std::equal(image->bytes.begin(), image->bytes.end(), station->buffer().begin())) {
        run.console.message(T("Fehler beim Übertragen der Einstellungen!"));
        return VerificationFailed;
    }
    run.console.result(T("Die Einstellungen wurden übertragen!"));
    return Success;
}

} // namespace kuvot::cli
