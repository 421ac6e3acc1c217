#include "core/settings/ProfileFormat.h"

#include <cstdint>
#include <limits>

namespace kuvot {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    return true;
}

// One line of the file: [begin, contentEnd) is its text without the line
// end, [contentEnd, end) the line end itself (empty on a last line without).
struct Line {
    std::size_t begin;
    std::size_t contentEnd;
    std::size_t end;
};

// A line ends in LF, CR LF, or a CR alone, as editors of old Macs write it.
Line LineAt(std::string_view file, std::size_t begin)
{
    const std::size_t lineEnd = file.find_first_of("\r\n", begin);
    if (lineEnd == std::string_view::npos)
        return {begin, file.size(), file.size()};
    if (file[lineEnd] == '\n')
        return {begin, lineEnd, lineEnd + 1};
    const bool crLf = lineEnd + 1 < file.size() && file[lineEnd + 1] == '\n';
    return {begin, lineEnd, lineEnd + (crLf ? 2 : 1)};
}

bool EndsInLineEnd(std::string_view text)
{
    return text.ends_with('\n') || text.ends_with('\r');
}

// Where the text of the file begins: after the byte-order mark that some
// editors put in front of UTF-8, which is no part of the first line.
std::size_t TextBegin(std::string_view file)
{
    return file.starts_with(kUtf8ByteOrderMark) ? kUtf8ByteOrderMark.size() : 0;
}

// The name of a "[name]" header line, or nothing for any other line.
std::optional<std::string_view> SectionName(std::string_view text)
{
    text = Trim(text);
    if (text.empty() || text.front() != '[')
        return std::nullopt;
    const std::size_t close = text.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return Trim(text.substr(1, close - 1));
}

struct Entry {
    std::string_view key;
    std::string_view value;
};

std::optional<Entry> EntryOf(std::string_view text)
{
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    return Entry{Trim(text.substr(0, equals)), Trim(text.substr(equals + 1))};
}

// Where a section and a key of it lie in the file.
struct Location {
    bool sectionFound = false;
    std::optional<Line> key;
    // End of the section's last line that is not blank (its header at least):
    // where a new key goes.
    std::size_t insertAt = 0;
    bool insertNeedsLineEnd = false;
};

Location Locate(std::string_view file, std::string_view section, std::string_view key)
{
    Location where;
    bool inSection = false;
    for (std::size_t at = TextBegin(file); at < file.size();) {
        const Line line = LineAt(file, at);
        at = line.end;
        const std::string_view text = file.substr(line.begin, line.contentEnd - line.begin);
        if (const auto name = SectionName(text)) {
            // Only the first section of a name counts, as with the Windows service.
            if (where.sectionFound)
                return where;
            inSection = SameName(*name, section);
            where.sectionFound = inSection;
        } else if (!inSection) {
            continue;
        } else if (const auto entry = EntryOf(text); entry && SameName(entry->key, key)) {
            where.key = line;
            return where;
        }
        if (inSection && !Trim(text).empty()) {
            where.insertAt = line.end;
            where.insertNeedsLineEnd = line.end == line.contentEnd;
        }
    }
    return where;
}

std::string SingleLine(std::string_view value)
{
    std::string out(value);
    for (char& c : out)
        if (c == '\r' || c == '\n')
            c = ' ';
    return out;
}

} // namespace

std::optional<std::string> ReadProfileString(std::string_view file, std::string_view section,
                                             std::string_view key)
{
    const Location where = Locate(file, section, key);
    if (!where.key)
        return std::nullopt;
    const Line& line = *where.key;
    std::string_view value = EntryOf(file.substr(line.begin, line.contentEnd - line.begin))->value;
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::string(value);
}

std::string WriteProfileString(std::string_view file, std::string_view section, std::string_view key,
                               std::string_view value)
{
    const std::string entry = std::string(key) + "=" + SingleLine(value);
    const Location where = Locate(file, section, key);
    std::string out;
    out.reserve(file.size() + entry.size() + section.size() + 8);
    if (where.key) {
        out.append(file.substr(0, where.key->begin));
        out.append(entry);
        out.append(file.substr(where.key->contentEnd));
    } else if (where.sectionFound) {
        out.append(file.substr(0, where.insertAt));
        if (where.insertNeedsLineEnd)
            out.append(kLineEnd);
        out.append(entry);
        out.append(kLineEnd);
        out.append(file.substr(where.insertAt));
    } else {
        out.append(file);
        if (const std::string_view text = file.substr(TextBegin(file)); !text.empty() && !EndsInLineEnd(text))
            out.append(kLineEnd);
        out.append("[").append(section).append("]").append(kLineEnd);
        out.append(entry);
        out.append(kLineEnd);
    }
    return out;
}

int ProfileInteger(std::string_view value)
{
    bool negative = false;
    if (!value.empty() && (value.front() == '-' || value.front() == '+')) {
        negative = value.front() == '-';
        value.remove_prefix(1);
    }
    int base = 10;
    if (value.size() > 2 && value[0] == '0' && (value[1] == 'x' || value[1] == 'X')) {
        base = 16;
        value.remove_prefix(2);
    }
    if (value.empty())
        return 0;
    // Hexadecimal covers all 32 bits, as the Windows runtime reads it; decimal
    // stays inside the signed range.
    const std::uint64_t limit = base == 16 ? std::numeric_limits<std::uint32_t>::max()
                                           : std::uint64_t{std::numeric_limits<std::int32_t>::max()} + negative;
    std::uint64_t number = 0;
    for (char c : value) {
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && Lower(c) >= 'a' && Lower(c) <= 'f')
            digit = Lower(c) - 'a' + 10;
        if (digit < 0)
            return 0;
        number = number * base + digit;
        if (number > limit)
            return 0;
    }
    const auto bits = static_cast<std::uint32_t>(negative ? 0u - static_cast<std::uint32_t>(number)
                                                          : static_cast<std::uint32_t>(number));
    return static_cast<std::int32_t>(bits);
}

} // namespace kuvot
