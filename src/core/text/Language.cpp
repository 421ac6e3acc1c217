/*
 * Decides which language the programs speak and installs its compiled .qm catalogue. Languages
 * lists German plus each embedded catalogue, and LanguageFor and LanguageOption pick from that
 * list. SelectUserLanguage applies the locale's choice first, then lets --lang override it.
 * SelectLanguage keeps the installed translator in a function-local static, so each call replaces
 * the previous one.
 */
#include "core/text/Language.h"

#include "core/text/Fill.h"
#include "core/text/Translate.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace kuvot {

QStringList Languages()
{
    static const QStringList languages = [] {
        QStringList codes{QStringLiteral("de")};
        for (const QString& file : QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("kuvot_*.qm")}))
            codes << file.mid(6, file.size() - 9);
        return codes;
    }();
    return languages;
}

QString LanguageFor(const QStringList& wanted)
{
    for (const QString& tag : wanted) {
        // Only the language part counts: de-AT and de both give de.
        const QString language = QLocale::languageToCode(QLocale(tag).language());
        if (Languages().contains(language))
            return language;
    }
    // English is returned even when no English catalogue is listed.
    return QStringLiteral("en");
}

std::optional<QString> LanguageOption(const QStringList& arguments)
{
    QString chosen;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--lang")) {
            if (i + 1 == arguments.size())
                return std::nullopt;
            chosen = arguments[++i];
        } else if (arguments[i].startsWith(QLatin1String("--lang="))) {
            chosen = arguments[i].mid(7);
        } else {
            continue;
        }
        // Each --lang is checked as it comes, so a later valid one does not rescue an earlier
        // invalid one. --lang= with nothing after it is refused, as is a trailing --lang.
        if (!Languages().contains(chosen))
            return std::nullopt;
    }
    return chosen;
}

QString LanguageOptionProblem()
{
    return Fill(T("--lang verlangt eine dieser Sprachen: %s"), {Languages().join(QStringLiteral(", "))});
}

bool SelectLanguage(const QString& code)
{
    static std::unique_ptr<QTranslator> installed;
    std::unique_ptr<QTranslator> catalogue;
    // German needs no catalogue: catalogue stays null, the old translator is removed and nothing
    // replaces it.
    if (code != QLatin1String("de")) {
        catalogue = std::make_unique<QTranslator>();
        if (!catalogue->load(QStringLiteral(":/i18n/kuvot_%1.qm").arg(code)))
            return false;
    }
    if (installed)
        QCoreApplication::removeTranslator(installed.get());
    if (catalogue)
        QCoreApplication::installTranslator(catalogue.get());
    installed = std::move(catalogue);
    return true;
}

bool SelectUserLanguage(const QStringList& arguments)
{
    // The locale's language goes in first, so an invalid --lang still leaves a usable language.
    // Neither SelectLanguage result is checked.
    SelectLanguage(LanguageFor(QLocale::system().uiLanguages()));
    const std::optional<QString> option = LanguageOption(arguments);
    if (option && !option->isEmpty())
        SelectLanguage(*option);
    return option.has_value();
}

} // namespace kuvot
