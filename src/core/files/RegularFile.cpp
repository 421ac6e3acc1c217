/*
 * Reads, checks and writes local files through POSIX calls and turns each failure into one
 * translated clause for the person. ReadRegularFile, WriteTargetProblem and AppendWhole all refuse
 * folders, devices, FIFOs and sockets through KindReason before any data moves, and map errno
 * values through FileErrorReason. The Descriptor wrapper closes an opened descriptor on every
 * return path.
 */
#include "core/files/RegularFile.h"

#include "core/text/Fill.h"
#include "core/text/Translate.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kuvot {

namespace {

constexpr std::size_t kReadPiece = 64 * 1024;

// Owns one file descriptor. A negative value, as a failed open returns, is never closed, and
// copying is deleted so that no descriptor is closed twice.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

QString FolderReason()
{
    return T("das ist ein Ordner");
}

QString NotRegularReason()
{
    return T("das ist keine gewöhnliche Datei (Gerät, FIFO oder Socket)");
}

} // namespace

// Common errno values get their own clause; any other value falls back to the C library's text for
// it, decoded in the locale's encoding.
QString FileErrorReason(int error)
{
    switch (error) {
    case ENOENT:
        return T("die Datei oder ihr Ordner existiert nicht");
    case ENOTDIR:
        return T("ein Teil des Pfades ist kein Ordner");
    case EACCES:
    case EPERM:
        return T("keine Berechtigung");
    case EISDIR:
        return FolderReason();
    case ENXIO:
        return NotRegularReason();
    case ENOSPC:
        return T("kein Platz mehr auf dem Datenträger");
    case EFBIG:
        return T("die Datei darf nicht weiter wachsen");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

namespace {

// A folder, a device or a FIFO as the reason; empty for a regular file.
QString KindReason(const struct stat& info)
{
    if (S_ISDIR(info.st_mode))
        return FolderReason();
    if (!S_ISREG(info.st_mode))
        return NotRegularReason();
    return {};
}

QString TooLargeReason(std::uintmax_t maxBytes)
{
    return Fill(T("sie ist größer als %s"), {SizeText(maxBytes)});
}

} // namespace

FileRead ReadRegularFile(const QString& path, std::uintmax_t maxBytes)
{
    FileRead read;
    if (path.isEmpty()) {
        read.reason = FileErrorReason(ENOENT);
        return read;
    }
    // Non-blocking, so that the open of a FIFO returns at once and is then
    // refused as what it is; a regular file reads as always.
    const Descriptor fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        read.reason = FileErrorReason(errno);
        return read;
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        read.reason = FileErrorReason(errno);
        return read;
    }
    // The kind is taken from the open descriptor, so the file examined is the one that would be
    // read.
    if (read.reason = KindReason(info); !read.reason.isEmpty())
        return read;
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        read.tooLarge = true;
        read.reason = TooLargeReason(maxBytes);
        return read;
    }
    // Read to one byte beyond the bound: files under /proc report size 0,
    // and a file may grow after its size was taken.
    std::string bytes;
    const std::uintmax_t limit = maxBytes + 1;
    // The first piece asks for one byte more than the reported size, so an unchanged file is read
    // and its end seen in two calls. With maxBytes 100 and size 40, limit is 101: the first read
    // gets 40, and the next asks for min(65536, 61) and gets 0.
    std::size_t want = static_cast<std::size_t>(std::min<std::uintmax_t>(info.st_size + 1, limit));
    while (bytes.size() < limit) {
        const std::size_t had = bytes.size();
        const auto piece = static_cast<std::size_t>(std::min<std::uintmax_t>(want, limit - had));
        bytes.resize(had + piece);
        const ssize_t got = ::read(fd.get(), bytes.data() + had, piece);
        // The string is cut back to what arrived, so a short or failed read leaves no unfilled
        // bytes in it.
        bytes.resize(had + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            read.reason = FileErrorReason(errno);
            return read;
        }
        if (got == 0)
            break;
        want = kReadPiece;
    }
    // Reached when more arrived than the reported size promised (a growing file, or one reporting
    // size 0); at most maxBytes + 1 bytes were held.
    if (bytes.size() > maxBytes) {
        read.tooLarge = true;
        read.reason = TooLargeReason(maxBytes);
        return read;
    }
    read.bytes = std::move(bytes);
    return read;
}

QString UnreadableFileLine(const QString& path, const QString& reason)
{
    return Fill(T("Die Datei \"%s\" kann nicht gelesen werden: %s."), {path, reason});
}

QString WriteTargetProblem(const QString& path)
{
    if (path.isEmpty())
        return FileErrorReason(ENOENT);
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    // An existing name must be a regular file that the caller may write and that has at least one
    // write bit set.
    if (::stat(name.constData(), &info) == 0) {
        if (QString kind = KindReason(info); !kind.isEmpty())
            return kind;
        // Not only access(): for the administrator a file without any write
        // permission counts as read-only too, as the settings writer sees it.
        if (::access(name.constData(), W_OK) != 0 || (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
            return FileErrorReason(EACCES);
        return {};
    }
    // Any stat failure other than a missing name, such as a permission error on a parent folder,
    // is reported as it stands.
    if (errno != ENOENT)
        return FileErrorReason(errno);
    // A new name needs a folder that exists, is a folder, and lets the caller create entries
    // (write) and reach them (search). Any failed stat on it is reported as a missing folder.
    const QString folder = QFileInfo(path).absolutePath();
    const QByteArray folderName = QFile::encodeName(folder);
    if (::stat(folderName.constData(), &info) != 0)
        return Fill(T("der Ordner \"%s\" existiert nicht"), {folder});
    if (!S_ISDIR(info.st_mode))
        return Fill(T("\"%s\" ist kein Ordner"), {folder});
    if (::access(folderName.constData(), W_OK | X_OK) != 0)
        return Fill(T("keine Berechtigung im Ordner \"%s\""), {folder});
    return {};
}

QString UnwritableFileLine(const QString& path, const QString& reason)
{
    return Fill(T("Die Datei \"%s\" kann nicht geschrieben werden: %s."), {path, reason});
}

QString AppendWhole(const QString& path, std::string_view bytes)
{
    if (path.isEmpty())
        return FileErrorReason(ENOENT);
    // Non-blocking: a FIFO without a reader would hold the open for ever.
    const Descriptor fd(::open(QFile::encodeName(path).constData(),
                               O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666));
    if (fd.get() < 0)
        return FileErrorReason(errno);
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0)
        return FileErrorReason(errno);
    if (QString kind = KindReason(info); !kind.isEmpty())
        return kind;
    // The size at open is the length the file is cut back to if the record cannot go in whole;
    // with O_APPEND every write lands at the current end.
    const off_t before = info.st_size;
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd.get(), bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        // A write that returns 0 makes no progress, so it is treated as a full disk to end the
        // loop.
        if (n <= 0) {
            const int error = n < 0 ? errno : ENOSPC;
            // Cutting back frees what the torn part took, so it cannot fail
            // for want of space.
            if (::ftruncate(fd.get(), before) != 0)
                return FileErrorReason(errno);
            return FileErrorReason(error);
        }
        written += static_cast<std::size_t>(n);
    }
    return {};
}

// Whole mebibytes or kibibytes get the short unit, anything else the byte count: 4 << 20 gives "4
// MiB", 3072 gives "3 KiB", 1536 gives the count in bytes.
QString SizeText(std::uintmax_t bytes)
{
    if (bytes >= (1u << 20) && bytes % (1u << 20) == 0)
        return QStringLiteral("%1 MiB").arg(bytes >> 20);
    if (bytes >= 1024 && bytes % 1024 == 0)
        return QStringLiteral("%1 KiB").arg(bytes >> 10);
    return Fill(T("%d Bytes"), {static_cast<qulonglong>(bytes)});
}

} // namespace kuvot
