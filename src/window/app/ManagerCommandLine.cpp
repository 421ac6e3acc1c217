#include "window/app/ManagerCommandLine.h"

#include "core/text/Fill.h"
#include "core/text/Language.h"
#include "core/text/Translate.h"

#include <QCommandLineParser>

namespace kuvot {

namespace {

// One row per option; a new option is a row here and a line in the parse.
struct OptionRow {
    const char* names;       // short and long, comma-separated
    const char* valueName;   // empty for a switch
    const char* description; // German, through the lookup; empty: left out of the usage text
    const char* noValue;     // said when the value is missing
};

constexpr OptionRow kOptions[] = {
    {"simulator", "", QT_TRANSLATE_NOOP("KUVOT", "simulierten Sensor statt echter Adapter verwenden"), ""},
    {"simulator-state", "DIR",
     QT_TRANSLATE_NOOP("KUVOT", "EEPROM-Zellen und Firmware des simulierten Sensors in DIR halten"),
     QT_TRANSLATE_NOOP("KUVOT", "--simulator-state braucht den Ordner für den Zustand des Simulators.")},
    {"quit-when-shown", "", "", ""},
    {"lang", "de|en", QT_TRANSLATE_NOOP("KUVOT", "Sprache der Texte (ohne: die des Systems)"), ""},
    {"h,help", "", QT_TRANSLATE_NOOP("KUVOT", "diese Hilfe"), ""},
    {"version", "", QT_TRANSLATE_NOOP("KUVOT", "Version ausgeben"), ""},
};

QStringList Names(const OptionRow& row)
{
    return QString::fromLatin1(row.names).split(QLatin1Char(','));
}

QString Dashed(const QString& name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// The row an argument names ("--simulator-state", "--simulator=1"), if any.
const OptionRow* RowOf(const QString& argument)
{
    const QString spelled = argument.section(QLatin1Char('='), 0, 0);
    for (const OptionRow& row : kOptions)
        for (const QString& name : Names(row))
            if (spelled == Dashed(name))
                return &row;
    return nullptr;
}

// Why the parser refused a line that names no unknown option.
QString ParseProblem(const QStringList& arguments, const QString& parserText)
{
    // Only an option at the end can miss its value.
    if (!arguments.isEmpty() && !arguments.last().contains(QLatin1Char('='))) {
        if (const OptionRow* last = RowOf(arguments.last()); last && *last->valueName)
            return T(last->noValue);
    }
    for (const QString& argument : arguments)
        if (const OptionRow* row = RowOf(argument); row && !*row->valueName && argument.contains(QLatin1Char('=')))
            return Fill(T("%s nimmt keinen Wert."), {argument.section(QLatin1Char('='), 0, 0)});
    return parserText;
}

// "-h, --help", "    --simulator-state DIR"
QString Spelling(const OptionRow& row)
{
    QStringList spelled;
    for (const QString& name : Names(row))
        spelled << Dashed(name);
    QString text = spelled.join(QStringLiteral(", "));
    if (spelled.size() == 1)
        text.prepend(QStringLiteral("    "));
    if (*row.valueName)
        text += QLatin1Char(' ') + QLatin1String(row.valueName);
    return text;
}

ManagerCommandLine Refused(const QString& problem)
{
    ManagerCommandLine line;
    line.action = ManagerCommandLine::Action::Refuse;
    line.problem = problem;
    return line;
}

} // namespace

ManagerCommandLine ParseManagerCommandLine(const QStringList& arguments)
{
    if (!LanguageOption(arguments))
        return Refused(LanguageOptionProblem());
    QCommandLineParser parser;
    for (const OptionRow& row : kOptions) {
        QCommandLineOption option(Names(row));
        option.setValueName(QLatin1String(row.valueName));
        parser.addOption(option);
    }
    // The parser wants the program's name first.
    if (!parser.parse(QStringList{QStringLiteral("kuvot-manager")} + arguments)) {
        if (!parser.unknownOptionNames().isEmpty())
            return Refused(Fill(T("Unbekannte Option: %s"), {Dashed(parser.unknownOptionNames().first())}));
        return Refused(ParseProblem(arguments, parser.errorText()));
    }
    if (!parser.positionalArguments().isEmpty())
        return Refused(Fill(T("Unerwartetes Argument: %s"), {parser.positionalArguments().first()}));
    // The parser takes the argument after an option as its value, whatever it
    // is: an option there means the value was left out (a folder named like
    // an option is given as "./-x").
    for (const OptionRow& row : kOptions) {
        const QString name = Names(row).last();
        if (*row.valueName && parser.isSet(name)) {
            const QString value = parser.value(name);
            if (value.isEmpty() || value.startsWith(QLatin1Char('-')))
                return Refused(T(row.noValue));
        }
    }

    ManagerCommandLine line;
    if (parser.isSet(QStringLiteral("help")))
        line.action = ManagerCommandLine::Action::ShowHelp;
    else if (parser.isSet(QStringLiteral("version")))
        line.action = ManagerCommandLine::Action::ShowVersion;
    line.quitWhenShown = parser.isSet(QStringLiteral("quit-when-shown"));
    if (parser.isSet(QStringLiteral("simulator-state")))
        line.simulatorState = std::filesystem::path(parser.value(QStringLiteral("simulator-state")).toStdU16String());
    line.simulator = line.simulatorState || parser.isSet(QStringLiteral("simulator"));
    return line;
}

QString ManagerUsage()
{
    QString text = T("Aufruf: kuvot-manager [OPTIONEN]\n\n"
                     "Einstellungen eines KUVOT-Sensors über einen USB-Adapter, im Fenster.\n\n"
                     "Optionen:\n");
    for (const OptionRow& row : kOptions)
        if (*row.description)
            text += QStringLiteral("  %1  %2\n").arg(Spelling(row), -25).arg(T(row.description));
    return text;
}

} // namespace kuvot
