#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace kuvot {

// Settings and logger files are 8-bit Windows-1252 text, as the colleagues'
// Windows programs write and read them.
QString FromWindows1252(std::string_view bytes);
// A character the code page lacks becomes "?", as Windows writes it.
std::string ToWindows1252(const QString& text);

} // namespace kuvot
