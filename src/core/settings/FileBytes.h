#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace kuvot {

// The whole contents of a regular file; nothing for anything else (a missing
// or unreadable file, a folder, a device or pipe that could block or never end).
std::optional<std::string> ReadFileBytes(const QString& path);

// Replaces the file with `bytes` through a temporary file in the same folder,
// so that a refused write (missing folder, full disk) leaves the former file
// whole. A file without any write permission counts as read-only, whoever
// runs the program, and so does anything that is not a regular file. False
// when the file was not replaced.
bool ReplaceFileBytes(const QString& path, std::string_view bytes);

} // namespace kuvot
