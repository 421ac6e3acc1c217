#include "core/files/FileBytes.h"

#include <QFileInfo>
#include <QSaveFile>

namespace kuvot {

bool ReplaceFileBytes(const QString& path, std::string_view bytes)
{
    const QFileInfo info(path);
    // Not WriteUser: for the administrator that is always set.
    constexpr auto kAnyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (info.exists() && (!info.isFile() || !info.isWritable() || !(info.permissions() & kAnyWrite)))
        return false;
    QSaveFile file(path);
    // Unbuffered: a short write (full disk) shows in write() itself; the
    // buffered flush inside commit() would let it pass as success.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace kuvot
