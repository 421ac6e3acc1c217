#include "cli/ImageTransfer.h"
#include "cli/Subcommands.h"

#include "core/device/DeviceImage.h"
#include "core/device/IdentityTexts.h"
#include "core/settings/FileBytes.h"
#include "core/settings/SettingsFile.h"
#include "core/text/Fill.h"
#include "core/text/Translate.h"

#include <QFileInfo>

namespace kuvot::cli {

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

// The file's eleven bytes over what the sensor holds, sent as the window
// sends them after loading the file.
ExitStatus Load(const Run& run, Station* station)
{
    const SettingsValues values = ReadSettings(ReadFileBytes(run.options.arguments[0]).value_or(std::string()));
    run.console.message(SettingsVersionLine(values.version));
    std::optional<DeviceImage> image = ReadImage(*station);
    if (!image)
        return station->noAnswer();
    for (std::size_t i = 0; i < kSettingsBytes.size(); ++i)
        (*image)[kSettingsBytes[i].field] = values.bytes[i];
    ThroughEditors(*image);
    const ExitStatus sent = SendImage(*station, *image);
    if (sent == Success)
        run.console.result(T("Die Einstellungen wurden übertragen!"));
    return sent;
}

} // namespace kuvot::cli
