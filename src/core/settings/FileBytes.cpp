#include "core/settings/FileBytes.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace kuvot {

std::optional<std::string> ReadFileBytes(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes.toStdString();
}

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
