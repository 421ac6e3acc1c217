#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <vector>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace kuvot::test {

// Paths a person or a script may hand a reader by mistake, each made in a
// folder of its own: what it is, the path, and the reason a reader must give.
struct AwkwardPath {
    const char* what;
    QString path;
    const char* reason;
};

class AwkwardPaths {
public:
    // `tooLarge`: the size of the sparse file that is over the reader's bound.
    explicit AwkwardPaths(const char* name, std::uintmax_t tooLarge)
    {
        const QString folder = dir_.filePath(QStringLiteral("folder-") + QLatin1String(name));
        ::mkdir(QFile::encodeName(folder).constData(), 0700);
        paths_.push_back({"a folder", folder, "das ist ein Ordner"});
        const QString fifo = dir_.filePath(QStringLiteral("fifo-") + QLatin1String(name));
        ::mkfifo(QFile::encodeName(fifo).constData(), 0600);
        paths_.push_back({"a FIFO", fifo, "das ist keine gewöhnliche Datei"});
        // A node of the zero device of its own, never the machine's.
        const QString zero = dir_.filePath(QStringLiteral("zero-") + QLatin1String(name));
        if (::mknod(QFile::encodeName(zero).constData(), S_IFCHR | 0600, makedev(1, 5)) == 0)
            paths_.push_back({"a device that never ends", zero, "das ist keine gewöhnliche Datei"});
        const QString large = dir_.filePath(QStringLiteral("large-") + QLatin1String(name));
        QFile file(large);
        if (file.open(QIODevice::WriteOnly) && file.resize(static_cast<qint64>(tooLarge)))
            paths_.push_back({"a file far too large", large, "sie ist größer als"});
        paths_.push_back({"a name in a missing folder", dir_.filePath(QStringLiteral("missing/") + QLatin1String(name)),
                          "existiert nicht"});
    }

    const std::vector<AwkwardPath>& all() const { return paths_; }

private:
    QTemporaryDir dir_;
    std::vector<AwkwardPath> paths_;
};

} // namespace kuvot::test
