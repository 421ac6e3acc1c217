#pragma once

#include "core/device/DeviceImage.h"

#include "core/files/RegularFile.h"

#include <QString>

namespace kuvot {

// What a save keeps of the file at `path`: its bytes, empty for a file not
// there yet, or why it cannot be read.
FileRead FormerSettingsFile(const QString& path);

// Writes the fourteen keys into the settings file at `path`, keeping the
// lines of it that are not ours; a file that exists but cannot be read is
// not overwritten with ours alone. Empty when the file was saved, otherwise
// the reason, one clause for the person (as UnwritableFileLine takes it).
QString SaveSettingsFile(const QString& path, const QString& hwid, const DeviceImage& image, const QString& legend);

} // namespace kuvot
