#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kuvot {

// Settings files are exchanged with colleagues on Windows, so they are read
// and written the way the Windows profile service treats them: lines of
// "key=value" under "[section]" headers, names matched without regard to
// case, blanks around names and values ignored, the first section and the
// first key of a name winning. Everything is bytes: the caller decides the
// text encoding.

// The value of `key` in `section`, or nothing when either is missing. A value
// in matching single or double quotes is given without them.
std::optional<std::string> ReadProfileString(std::string_view file, std::string_view section,
                                             std::string_view key);

// The file with `key` in `section` set to `value`: an existing key's line is
// replaced in place, a missing key is added after the section's last entry, a
// missing section is added at the end. Every other byte stays as it was; new
// lines end in CR LF. Line breaks inside `value` become blanks, so a value can
// never add lines of its own.
std::string WriteProfileString(std::string_view file, std::string_view section, std::string_view key,
                               std::string_view value);

// An integer value: decimal, or hexadecimal after "0x"/"0X", with an optional
// sign; anything else, and anything outside 32 bits, reads as 0.
int ProfileInteger(std::string_view value);

} // namespace kuvot
