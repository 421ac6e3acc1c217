/*
 * Saves a parameter set into a settings file by rewriting only our keys in its former bytes, so
 * the save stops whenever an existing file cannot be read.
 */
#include "core/settings/SettingsFileSave.h"

#include "core/files/FileBytes.h"
#include "core/settings/SettingsFile.h"

#include <QFileInfo>

namespace kuvot {

FileRead FormerSettingsFile(const QString& path)
{
    // A file not there yet counts as read, with no bytes to keep.
    if (!QFileInfo::exists(path))
        return {std::string(), {}, false};
    return ReadRegularFile(path, kSettingsFileMaxBytes);
}

QString SaveSettingsFile(const QString& path, const QString& hwid, const DeviceImage& image, const QString& legend)
{
    const FileRead former = FormerSettingsFile(path);
    if (!former.bytes)
        return former.reason;
    return ReplaceFile(path, WriteSettings(*former.bytes, hwid, image, legend));
}

} // namespace kuvot
