#pragma once

#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace kuvot {

// Shown when a lookup returns -1.
inline constexpr const char* kIdNotFoundText = QT_TRANSLATE_NOOP("KUVOT", "Die ID wurde NICHT gefunden!!!");

// TK output meaning "the entry gives no TK" (also what the callers preset).
inline constexpr int kNoTk = -1;

// An ID file larger than this is not a list of 16-bit device IDs: all 65536
// IDs with a type and a 900-character legend each stay below it. It is
// refused unread, which also bounds the memory of the parse: a real list
// takes about 2.5 times its size, a file of millions of tiny entries at the
// limit about 1.5 GB.
inline constexpr std::uintmax_t kIdFileMaxMiB = 64;
inline constexpr std::uintmax_t kIdFileMaxBytes = kIdFileMaxMiB << 20;

// Looks `id` up in the JSON ID file at `path`. Returns 0 when an entry with
// that ID was found, -1 otherwise (missing, unreadable or oversized file, not
// JSON, no "IDS" array, no such entry); `oversized`, when given, tells whether
// the file was refused for its size, and `problem` why the file could not be
// used (empty when it was read and the ID is simply not in it). Outputs the file does not supply keep
// the values the caller preset; `date` is set from "DATE" whether or not the
// ID was found. Texts come out as valid UTF-8.
int IdFileLookup(const std::filesystem::path& path, int id, std::string& date, std::string& type, int& tk,
                 std::string& legend, bool* oversized = nullptr, QString* problem = nullptr);

// The same over the file's contents, read as UTF-8 when they are valid UTF-8
// and as Windows-1252 otherwise (as files saved by Windows tools are).
int IdTextLookup(const std::string& json, int id, std::string& date, std::string& type, int& tk,
                 std::string& legend);

// The one-line summary of a found entry for the ID label: the ", TK=" part
// only when tk is not kNoTk.
std::string IdEntryCaption(const std::string& type, const std::string& legend, int tk, const std::string& date);

// The file's bytes as UTF-8, each ill-formed sequence replaced by U+FFFD, so
// that no raw byte from the file reaches a label.
std::string ValidUtf8(std::string_view bytes);

// Windows-1252 bytes as UTF-8; the five bytes the code page leaves undefined
// become U+FFFD.
std::string Windows1252ToUtf8(std::string_view bytes);

} // namespace kuvot
