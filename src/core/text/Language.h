#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace kuvot {

// The languages the programs speak: German, the language of the sources, and
// those whose catalogue is embedded ("de", "en").
QStringList Languages();

// The language for the user's list of languages, most wanted first (as
// QLocale::uiLanguages gives it: "de-AT", "fr", "en-GB"...): the first that
// the programs speak, English when none is.
QString LanguageFor(const QStringList& wanted);

// `--lang de|en` among the command-line arguments: the language, empty when
// the option is not given, nothing when it is given without a language the
// programs speak.
std::optional<QString> LanguageOption(const QStringList& arguments);

// What is wrong with a `--lang` that LanguageOption refused.
QString LanguageOptionProblem();

// Installs the catalogue of the given language for the whole application,
// replacing an earlier one; German removes it, so the texts stay the source
// texts. False for a language without a catalogue.
bool SelectLanguage(const QString& code);

// Selects the language a program starts in: `--lang` among its arguments, or
// the one the user's locale asks for. False when `--lang` names no language
// the programs speak (the locale's language is selected then).
bool SelectUserLanguage(const QStringList& arguments);

} // namespace kuvot
