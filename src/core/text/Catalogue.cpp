/*
 * Loads a Qt Linguist .ts catalogue into a hash from German source text to finished translation,
 * and serves that hash as a QTranslator that ignores context. loadTs must run before translate
 * returns anything. SelectLanguage builds a new catalogue and loads it. Only if the load succeeds
 * does it swap the new catalogue in for the earlier one, which it owns through a function-local
 * static.
 */
#include "core/text/Catalogue.h"

#include <QCoreApplication>
#include <QFile>
#include <QXmlStreamReader>

#include <memory>

namespace kuvot {

namespace {

// Whether a translation element without a type stands in the file: only
// those are finished.
bool HasFinishedTranslation(const QByteArray& ts)
{
    const QByteArray tag = "<translation";
    // Steps from one translation tag to the next. A tag whose closing '>' is missing, or whose
    // attributes lack type=, counts as finished and ends the search at once.
    for (qsizetype at = ts.indexOf(tag); at >= 0; at = ts.indexOf(tag, at + tag.size())) {
        const qsizetype end = ts.indexOf('>', at);
        if (end < 0 || !QByteArrayView(ts).sliced(at, end - at).contains("type="))
            return true;
    }
    return false;
}

} // namespace

bool Catalogue::loadTs(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Cleared first, so a file with no finished text leaves the catalogue empty rather than
    // keeping the previous file's entries.
    entries_.clear();
    const QByteArray ts = file.readAll();
    // Until a text has a finished translation, parsing the catalogue would
    // cost the start-up several milliseconds for nothing.
    if (!HasFinishedTranslation(ts))
        return true;
    QXmlStreamReader xml(ts);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source")) {
            // Each translation belongs to the source read last before it.
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const bool finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            const QString translation = xml.readElementText();
            // Unfinished and empty translations are skipped, so translate returns an empty string
            // for them and Qt falls back to the German text. A repeated source keeps its last
            // finished translation.
            if (finished && !translation.isEmpty())
                entries_.insert(source, translation);
        }
    }
    return !xml.hasError();
}

QString Catalogue::translate(const char*, const char* source, const char*, int) const
{
    return entries_.value(QString::fromUtf8(source));
}

bool SelectLanguage(const QString& code)
{
    static std::unique_ptr<Catalogue> installed;
    auto catalogue = std::make_unique<Catalogue>();
    if (!catalogue->loadTs(QStringLiteral(":/i18n/kuvot_%1.ts").arg(code)))
        return false;
    // The old catalogue is removed before the new one goes in, and it is destroyed only by the
    // move below, once Qt no longer refers to it. After a failed load the earlier catalogue stays
    // installed.
    if (installed)
        QCoreApplication::removeTranslator(installed.get());
    QCoreApplication::installTranslator(catalogue.get());
    installed = std::move(catalogue);
    return true;
}

} // namespace kuvot
