#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QXmlStreamReader>

#include <vector>

// One message of a Qt Linguist catalogue as the build's lupdate left it.
struct CatalogueEntry {
    QString context;
    QString source;
    QString translation;
    bool finished = false; // a translation without a type: neither unfinished nor vanished
};

inline std::vector<CatalogueEntry> ReadCatalogue(const QString& path)
{
    std::vector<CatalogueEntry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            entries.push_back({context, {}, {}, false});
        } else if (xml.name() == QLatin1String("source") && !entries.empty()) {
            entries.back().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") && !entries.empty()) {
            entries.back().finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            entries.back().translation = xml.readElementText();
        }
    }
    return entries;
}

// The catalogues of the languages other than German, in translations/.
inline QStringList CatalogueFiles(const QString& folder)
{
    QStringList files;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("kuvot_*.ts")}, QDir::Files))
        files << QDir(folder).filePath(name);
    return files;
}
