/*
 * Splits the command line into flags, option values, a subcommand and its arguments, then checks a
 * few combinations and the port number. ParseOptions walks the words once, left to right. A long
 * option may carry its value after "="; a value option without one takes the next word; grouped
 * short flags are expanded letter by letter through LongForm. After "--" every word counts as the
 * subcommand or one of its arguments. NumberIn and Options::port turn text into numbers within
 * fixed ranges.
 */
#include "cli/Options.h"

#include "core/text/Fill.h"
#include "core/text/Translate.h"

namespace kuvot::cli {

namespace {
// Options that never take a value; "--yes=1" does not match here because of the attached value,
// and ends as an unknown option.
const QStringList kFlags{"--simulator", "--virtual-time", "--yes",   "--json",     "--help",   "--version",
                         "--recover",   "--quiet",        "--verbose", "--with-id", "--check"};
// Options that always take a value, either attached after "=" or as the following word.
const QStringList kValueOptions{"--port",     "--simulator-state", "--simulator-fault", "--id-file", "--interval",
                                "--rule",     "--csv",             "--ascii",           "--samples", "--out",
                                "--lang"};
// Short flags stand for their long ones, alone or combined ("-yq").
QString LongForm(QChar flag)
{
    // Only these five letters have short forms; any other letter yields an empty string, which
    // ParseOptions reports as an unknown option naming the whole word.
    switch (flag.unicode()) {
    case 'y':
        return QStringLiteral("--yes");
    case 'h':
        return QStringLiteral("--help");
    case 'q':
        return QStringLiteral("--quiet");
    case 'v':
        return QStringLiteral("--verbose");
    case 'V':
        return QStringLiteral("--version");
    default:
        return {};
    }
}

bool IsShortFlags(const QString& word)
{
    // A single dash followed by a non-digit, such as "-yq"; "-5" is left out so negative numbers
    // stay arguments, and a lone "-" is too short to count.
    return word.size() > 1 && word[0] == QLatin1Char('-') && word[1] != QLatin1Char('-') && !word[1].isDigit();
}
} // namespace

std::optional<PortId> Options::port() const
{
    if (!values.contains(QStringLiteral("--port")))
        return std::nullopt;
    bool ok = false;
    const qulonglong id = value("--port").toULongLong(&ok, 10);
    // Decimal only, and values wider than 32 bits, such as "4294967296", are refused rather than
    // cut down by the cast below.
    if (!ok || id > 0xFFFFFFFFull)
        return std::nullopt;
    return static_cast<PortId>(id);
}

std::optional<Options> ParseOptions(const QStringList& arguments, QString& error)
{
    Options options;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString word = arguments[i];
        // Only the first "--" ends option parsing; after that, a further "--" is an ordinary word.
        if (!optionsEnded && word == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        QString attached;
        bool hasAttached = false;
        // "--port=5" becomes "--port" and "5"; section(..., 1) keeps everything after the first
        // "=", so "--out=a=b" gives "a=b". Short flags and words after "--" are never split.
        if (!optionsEnded && word.startsWith(QLatin1String("--")) && word.contains(QLatin1Char('='))) {
            attached = word.section(QLatin1Char('='), 1);
            word = word.section(QLatin1Char('='), 0, 0);
            hasAttached = true;
        }
        // After "--" even words starting with a dash are taken as they are: the first becomes the
        // subcommand unless one was already named, and the rest become arguments.
        if (optionsEnded && options.subcommand.isEmpty()) {
            options.subcommand = word;
        } else if (optionsEnded) {
            options.arguments.append(word);
        } else if (kFlags.contains(word) && !hasAttached) {
            options.flags.insert(word);
        } else if (kValueOptions.contains(word)) {
            // A value option given as the last word, with no "=value", has nothing left to take.
            if (!hasAttached && i + 1 == arguments.size()) {
                error = Fill(T("Option %s verlangt einen Wert."), {word});
                return std::nullopt;
            }
            // The next word is consumed whatever it is, so "--port --yes" sets the port to
            // "--yes", which the port check below then refuses. A repeated option replaces its
            // earlier value.
            options.values.insert(word, hasAttached ? attached : arguments[++i]);
        } else if (IsShortFlags(word)) {
            // "-yq" sets both "--yes" and "--quiet"; a single unknown letter rejects the whole
            // word.
            for (qsizetype k = 1; k < word.size(); ++k) {
                const QString flag = LongForm(word[k]);
                if (flag.isEmpty()) {
                    error = Fill(T("Unbekannte Option: %s"), {arguments[i]});
                    return std::nullopt;
                }
                options.flags.insert(flag);
            }
        } else if (word.startsWith(QLatin1Char('-')) && word.size() > 1 && !word[1].isDigit()) {
            error = Fill(T("Unbekannte Option: %s"), {arguments[i]});
            return std::nullopt;
        } else if (options.subcommand.isEmpty()) {
            options.subcommand = word;
        } else {
            options.arguments.append(arguments[i]);
        }
    }
    // Checked only after all words are read, so the order in which the two flags appear makes no
    // difference.
    if (options.has("--quiet") && options.has("--verbose")) {
        error = T("-q und -v schließen einander aus.");
        return std::nullopt;
    }
    // A state folder is only ever the simulated sensor's, as in the window.
    if (options.values.contains(QStringLiteral("--simulator-state")))
        options.flags.insert(QStringLiteral("--simulator"));
    // Validating the port here means that, after a successful parse, port() is empty only when no
    // --port was given.
    if (options.values.contains(QStringLiteral("--port")) && !options.port()) {
        error = Fill(T("Keine gültige Port-ID: %s"), {options.value("--port")});
        return std::nullopt;
    }
    return options;
}

std::optional<int> NumberIn(const QString& text, int low, int high)
{
    bool ok = false;
    // The "0x" prefix is matched without regard to case, so "0x1E" and "0X1e" both give 30;
    // without the prefix the text must be decimal, so "1E" fails.
    const int value = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? text.mid(2).toInt(&ok, 16)
                                                                                 : text.toInt(&ok, 10);
    // Both bounds are inclusive: with 0 and 255, "255" gives 255, while "256" gives an empty
    // result.
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

} // namespace kuvot::cli
