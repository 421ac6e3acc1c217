#pragma once

#include <QString>

#include <string_view>

namespace kuvot {

// Replaces the file with `bytes` through a temporary file in the same folder,
// so that a refused write (missing folder, full disk) leaves the former file
// whole. A file without any write permission counts as read-only, whoever
// runs the program, and so does anything that is not a regular file. Empty
// when the file was replaced, otherwise the reason, one clause for the
// person (as UnwritableFileLine takes it).
QString ReplaceFile(const QString& path, std::string_view bytes);

} // namespace kuvot
