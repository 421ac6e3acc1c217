#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kuvot {

// What reading a file came to: its bytes, or why there are none.
struct FileRead {
    std::optional<std::string> bytes;
    QString reason;        // one clause for the person, e.g. "das ist ein Ordner"
    bool tooLarge = false; // refused for its size (the reason says so too)
};

// The whole file at `path`, if it is a regular file of at most `maxBytes`.
// A folder, a device or a FIFO is refused without a single read, so nothing
// blocks or runs for ever, and memory stays within the bound even for a file
// that grows while it is read. Never throws.
FileRead ReadRegularFile(const QString& path, std::uintmax_t maxBytes);

// One clause for the person for a failed file operation's errno value,
// e.g. "keine Berechtigung".
QString FileErrorReason(int error);

// "Die Datei "…" kann nicht gelesen werden: <reason>."
QString UnreadableFileLine(const QString& path, const QString& reason);

// Why `path` cannot take a file written there, or empty when it can: an
// existing regular file with write permission, or a new name in an existing
// folder that may be written. Checked before a sensor is touched, so that a
// run does not end at its last step for a wrong name.
QString WriteTargetProblem(const QString& path);

// "Die Datei "…" kann nicht geschrieben werden: <reason>."
QString UnwritableFileLine(const QString& path, const QString& reason);

// Appends `bytes` to the regular file at `path` (created when missing) whole
// or not at all: after a short write (full disk, size limit) the file is cut
// back to its former length, so that no torn record stays for the next run
// to write behind. Empty on success, otherwise the reason.
QString AppendWhole(const QString& path, std::string_view bytes);

// "64 MiB", "512 KiB": a size bound as a person reads it.
QString SizeText(std::uintmax_t bytes);

} // namespace kuvot
