#pragma once

#include <QFile>
#include <QString>

#include <string>

namespace kuvot::test {

// What a file the program wrote holds, byte for byte; empty when it cannot be read.
inline std::string FileContents(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll().toStdString();
}

} // namespace kuvot::test
