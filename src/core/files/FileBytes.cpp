#include "core/files/FileBytes.h"

#include "core/files/RegularFile.h"

#include <QSaveFile>

#include <cerrno>

namespace kuvot {

namespace {

// The reason the last step of `file` failed: the system's error where it
// left one, Qt's own words otherwise.
QString SaveFileReason(const QSaveFile& file, int error)
{
    return error != 0 ? FileErrorReason(error) : file.errorString();
}

} // namespace

QString ReplaceFile(const QString& path, std::string_view bytes)
{
    if (QString problem = WriteTargetProblem(path); !problem.isEmpty())
        return problem;
    QSaveFile file(path);
    errno = 0;
    // Unbuffered: a short write (full disk) shows in write() itself; the
    // buffered flush inside commit() would let it pass as success.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return SaveFileReason(file, errno);
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
        const int error = errno != 0 ? errno : ENOSPC;
        file.cancelWriting();
        return SaveFileReason(file, error);
    }
    if (!file.commit())
        return SaveFileReason(file, errno);
    return {};
}

} // namespace kuvot
