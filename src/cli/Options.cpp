#include "cli/Options.h"

#include "core/text/Fill.h"
#include "core/text/Translate.h"

namespace kuvot::cli {

namespace {
const QStringList kFlags{"--simulator", "--virtual-time", "--yes",    "-y",       "--json",
                         "--help",      "-h",             "--version", "--recover"};
const QStringList kValueOptions{"--port",     "--simulator-state", "--simulator-fault", "--id-file",
                                "--interval", "--rule",            "--csv",             "--ascii",
                                "--samples"};
// Short spellings stand for their long ones.
QString LongForm(const QString& flag)
{
    if (flag == QLatin1String("-y"))
        return QStringLiteral("--yes");
    if (flag == QLatin1String("-h"))
        return QStringLiteral("--help");
    return flag;
}
} // namespace

std::optional<PortId> Options::port() const
{
    if (!values.contains(QStringLiteral("--port")))
        return std::nullopt;
    bool ok = false;
    const qulonglong id = value("--port").toULongLong(&ok, 10);
    if (!ok || id > 0xFFFFFFFFull)
        return std::nullopt;
    return static_cast<PortId>(id);
}

std::optional<Options> ParseOptions(const QStringList& arguments, QString& error)
{
    Options options;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString word = arguments[i];
        QString attached;
        bool hasAttached = false;
        if (word.startsWith(QLatin1String("--")) && word.contains(QLatin1Char('='))) {
            attached = word.section(QLatin1Char('='), 1);
            word = word.section(QLatin1Char('='), 0, 0);
            hasAttached = true;
        }
        if (kFlags.contains(word) && !hasAttached) {
            options.flags.insert(LongForm(word));
        } else if (kValueOptions.contains(word)) {
            if (!hasAttached && i + 1 == arguments.size()) {
                error = Fill(T("Option %s verlangt einen Wert."), {word});
                return std::nullopt;
            }
            options.values.insert(word, hasAttached ? attached : arguments[++i]);
        } else if (word.startsWith(QLatin1Char('-')) && word.size() > 1 && !word[1].isDigit()) {
            error = Fill(T("Unbekannte Option: %s"), {arguments[i]});
            return std::nullopt;
        } else if (options.subcommand.isEmpty()) {
            options.subcommand = word;
        } else {
            options.arguments.append(arguments[i]);
        }
    }
    // A state folder is only ever the simulated sensor's, as in the window.
    if (options.values.contains(QStringLiteral("--simulator-state")))
        options.flags.insert(QStringLiteral("--simulator"));
    if (options.values.contains(QStringLiteral("--port")) && !options.port()) {
        error = Fill(T("Keine gültige Port-ID: %s"), {options.value("--port")});
        return std::nullopt;
    }
    return options;
}

std::optional<int> NumberIn(const QString& text, int low, int high)
{
    bool ok = false;
    const int value = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? text.mid(2).toInt(&ok, 16)
                                                                                 : text.toInt(&ok, 10);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

} // namespace kuvot::cli
