#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace kuvot {

// The character a Windows-1252 byte stands for; nothing for the five bytes
// the code page leaves undefined, which each reader treats in its own way.
std::optional<char16_t> Windows1252Unicode(unsigned char byte);

// Settings and logger files are 8-bit Windows-1252 text, as the colleagues'
// Windows programs write and read them.
QString FromWindows1252(std::string_view bytes);
// A character the code page lacks becomes "?", as Windows writes it.
std::string ToWindows1252(const QString& text);

} // namespace kuvot
