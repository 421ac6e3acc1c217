// The catalogues as lupdate leaves them in the sources after a build: a
// German text added to the program shows up here as an unfinished message.
#include "support/CatalogueFile.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The placeholders a text is filled through, in order: printf's (Fill) and
// the toolkit's numbered ones (QString::arg).
QStringList Conversions(const QString& text)
{
    static const QRegularExpression conversion(
        QStringLiteral(R"(%[-+ 0#]*\d*(?:\.\d+)?(?:hh|h|ll|l)?[diouxXscf%]|%\d+)"));
    QStringList found;
    for (const QRegularExpressionMatch& match : conversion.globalMatch(text))
        found << match.captured();
    return found;
}

QString Where(const CatalogueEntry& entry)
{
    return QStringLiteral("%1: \"%2\"").arg(entry.context, entry.source);
}

} // namespace

TEST(Catalogue, ConversionsAreFoundAsFillAndArgReadThem)
{
    EXPECT_EQ(Conversions("%d. port-ID: %lu"), QStringList({"%d", "%lu"}));
    EXPECT_EQ(Conversions("#%d -> 0x%02X (%i) 100%% %s %1"), QStringList({"%d", "%02X", "%i", "%%", "%s", "%1"}));
    EXPECT_EQ(Conversions("Datei: V%d.%d%d"), QStringList({"%d", "%d", "%d"}));
}

TEST(Catalogue, EveryTextHasAFinishedTranslationWithTheSameConversions)
{
    const QStringList files = CatalogueFiles(QStringLiteral(KUVOT_TRANSLATIONS));
    ASSERT_FALSE(files.isEmpty()) << "no catalogue in " KUVOT_TRANSLATIONS;
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const std::vector<CatalogueEntry> entries = ReadCatalogue(file);
        ASSERT_FALSE(entries.empty());
        QStringList untranslated, mismatched;
        for (const CatalogueEntry& entry : entries) {
            if (!entry.finished || entry.translation.isEmpty())
                untranslated << Where(entry);
            else if (Conversions(entry.source) != Conversions(entry.translation))
                mismatched << Where(entry) + QStringLiteral(" -> \"%1\"").arg(entry.translation);
        }
        EXPECT_TRUE(untranslated.isEmpty()) << "German texts without a translation:\n"
                                            << untranslated.join('\n').toStdString();
        EXPECT_TRUE(mismatched.isEmpty()) << "translations whose placeholders differ:\n"
                                          << mismatched.join('\n').toStdString();
    }
}
