#pragma once

#include <QHash>
#include <QString>
#include <QTranslator>

namespace kuvot {

// A translation catalogue keyed by the German text alone. The lookup and the
// forms use different contexts, but a German text means the same wherever it
// stands, so the catalogue ignores them.
class Catalogue final : public QTranslator {
public:
    // Reads a Qt Linguist .ts file; false when it cannot be read.
    bool loadTs(const QString& path);

    QString translate(const char* context, const char* source, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return entries_.isEmpty(); }

private:
    QHash<QString, QString> entries_;
};

// Installs the catalogue of the given language for the whole application,
// replacing an earlier one. Texts without a translation stay German.
bool SelectLanguage(const QString& code);

} // namespace kuvot
