/*
 * Takes parsed Options, finds the subcommand in the table from Subcommands() and checks it in a
 * fixed order: help, argument count, options that belong neither to the subcommand nor to every
 * command, flags that exclude each other, the subcommand's own check, then the confirmation
 * question. Only after all of these is the driver asked for through the DriverSource, so help and
 * usage errors never touch it. A subcommand that needs the sensor gets a Station that is opened,
 * then connected unless `--recover` is given or the subcommand connects itself. The station is
 * finished on every path once it exists, and afterwards an interruption turns into its own exit
 * status. Also builds the general help and the help for each subcommand.
 */
#include "cli/CommandLine.h"

#include "cli/Interruption.h"
#include "cli/Subcommands.h"
#include "core/text/Fill.h"
#include "core/text/Language.h"
#include "core/text/Translate.h"

#include <algorithm>

namespace kuvot::cli {

namespace {

// Linear search by exact name; nullptr for an unknown name, which callers turn into a usage error
// or an empty help text.
const Subcommand* Find(const QString& name)
{
    for (const Subcommand& subcommand : Subcommands())
        if (name == QLatin1String(subcommand.name))
            return &subcommand;
    return nullptr;
}

// An empty synopsis adds no trailing space: a subcommand dump with an empty synopsis gives "kuvot
// [OPTIONS] dump".
QString Synopsis(const Subcommand& subcommand)
{
    QString line = QStringLiteral("kuvot [OPTIONS] ") + QLatin1String(subcommand.name);
    if (*subcommand.synopsis)
        line += QLatin1Char(' ') + QLatin1String(subcommand.synopsis);
    return line;
}

// Translated in pieces so the list from Languages() can be filled in between; the pieces are
// joined in order.
QString CommonOptions()
{
    return T("Optionen:\n"
             "  --port ID              Adapter mit dieser Port-ID (ohne: der einzige angeschlossene)\n"
             "  --simulator            simulierten Sensor statt echter Adapter verwenden\n"
             "  --simulator-state DIR  EEPROM-Zellen und Firmware des simulierten Sensors in DIR halten\n"
             "  -y, --yes              ändernde Befehle ohne Rückfrage ausführen\n"
             "  -h, --help             diese Hilfe\n"
             "      --version          Version ausgeben\n")
           + Fill(T("      --lang SPRACHE     Sprache der Texte: %s (ohne: die des Systems)\n"),
                  {Languages().join(QLatin1Char('|'))})
           + T("  -q, --quiet            nur Ergebnisse und Fehler ausgeben\n"
               "  -v, --verbose          dazu die Ablaufzeilen (Kennungsbytes, Zellen, Bootloader)\n"
               "  -V                     wie --version\n"
               "  --                     Ende der Optionen\n"
               "Optionen dürfen vor oder nach dem Befehl stehen; Kurzoptionen lassen sich verbinden (-yq).\n"
               "--simulator-state schließt --simulator ein; eine Option, die der Befehl nicht kennt, wird abgelehnt.\n");
}

// Shared by the general help and each subcommand's help.
QString ExitStatusTable()
{
    return T("Rückgabewerte:\n"
             "  0  erfolgreich\n"
             "  1  Gerät hat den Schritt nicht ausgeführt\n"
             "  2  falscher Aufruf\n"
             "  3  kein Adapter, Adapter nicht gefunden oder nicht zu öffnen\n"
             "  4  keine oder falsche Antwort vom Gerät\n"
             "  5  Prüfung fehlgeschlagen\n"
             "  6  Eingabedatei fehlerhaft\n"
             "  7  abgelehnt (Nein, oder ohne Terminal kein --yes)\n")
           + T("  129  durch SIGHUP abgebrochen, 130 durch SIGINT, 143 durch SIGTERM, 141: die Standardausgabe\n"
               "       nimmt nichts mehr an (etwa kuvot dump | head): der laufende Austausch wird beendet,\n"
               "       der Sensor in den Betriebsmodus geschaltet (nach flash: im Bootloader, flash --recover);\n"
               "       log endet so regulär mit 0. Ein zweites Signal beendet das Programm sofort.\n"
               "  3 gilt auch für einen belegten Zustandsordner, 6 auch für eine Ausgabedatei oder einen\n"
               "  Zustandsordner, die sich nicht verwenden lassen.\n");
}

// The subcommand's two flags that exclude each other, both given: the line
// that says so, or empty.
QString ExclusiveOptionsGiven(const Options& options, const Subcommand& subcommand)
{
    // A subcommand without such a pair has a null first name, which ends the check before has() is
    // called.
    const auto& [first, second] = subcommand.exclusiveFlags;
    if (!first || !options.has(first) || !options.has(second))
        return {};
    return Fill(T("%s und %s schließen einander aus."), {QLatin1String(first), QLatin1String(second)});
}

// The first option given that the subcommand does not take, or empty.
QString ForeignOption(const Options& options, const Subcommand& subcommand)
{
    // Flags and options with values are merged and sorted, so the option reported is the
    // alphabetically first foreign one, not the first one typed.
    QStringList given(options.flags.cbegin(), options.flags.cend());
    given += options.values.keys();
    given.sort();
    for (const QString& option : given) {
        const bool own = std::any_of(subcommand.ownOptions.begin(), subcommand.ownOptions.end(),
                                     [&option](const char* name) { return option == QLatin1String(name); });
        // An option is foreign only if it is neither the subcommand's own nor global.
        if (!own && !IsGlobalOption(option))
            return option;
    }
    return {};
}

} // namespace

// Always UsageError; both lines go to standard error.
ExitStatus UsageProblem(Console& console, const QString& problem)
{
    console.message(QStringLiteral("kuvot: ") + problem);
    console.message(T("Hilfe: kuvot --help"));
    return UsageError;
}

QString HelpText(const QString& name)
{
    // An unknown name gives an empty text, which callers can tell apart from any help.
    if (!name.isEmpty()) {
        const Subcommand* subcommand = Find(name);
        if (!subcommand)
            return {};
        return T("Aufruf: ") + Synopsis(*subcommand) + QStringLiteral("\n\n") + T(subcommand->summary)
               + QStringLiteral(".\n\n") + T(subcommand->details) + QLatin1Char('\n') + CommonOptions()
               + QLatin1Char('\n') + ExitStatusTable();
    }
    QString text = T("Aufruf: kuvot [OPTIONS] BEFEHL [ARGUMENTE]\n\n"
                     "Einstellungen eines KUVOT-Sensors über einen USB-Adapter, ohne Fenster.\n\n"
                     "Befehle:\n");
    for (const Subcommand& subcommand : Subcommands())
        text += QStringLiteral("  %1%2\n").arg(QLatin1String(subcommand.name), -11).arg(T(subcommand.summary));
    return text + QLatin1Char('\n') + CommonOptions() + QLatin1Char('\n') + ExitStatusTable()
           + QLatin1Char('\n') + T("Hilfe zu einem Befehl: kuvot BEFEHL --help\n");
}

int RunCommandLine(const Options& options, FtdiDriver& driver, Clock& clock, Console& console)
{
    // Wraps a fixed driver in a source that always gives it and never sets the status.
    return RunCommandLine(options, [&driver](Console&, ExitStatus&) { return &driver; }, clock, console);
}

int RunCommandLine(const Options& options, const DriverSource& source, Clock& clock, Console& console)
{
    // Without a subcommand, only `--help` is answered; anything else is a usage error.
    if (options.subcommand.isEmpty()) {
        if (options.has("--help")) {
            console.result(HelpText().trimmed());
            return Success;
        }
        return UsageProblem(console, T("Kein Befehl angegeben."));
    }
    const Subcommand* subcommand = Find(options.subcommand);
    if (!subcommand)
        return UsageProblem(console, Fill(T("Unbekannter Befehl: %s"), {options.subcommand}));
    if (options.has("--help")) {
        console.result(HelpText(options.subcommand).trimmed());
        return Success;
    }
    // The count must match exactly, and it is checked before the options, so a wrong count is the
    // error reported first.
    if (options.arguments.size() != subcommand->arguments)
        return UsageProblem(console, T("Aufruf: ") + Synopsis(*subcommand));
    if (const QString option = ForeignOption(options, *subcommand); !option.isEmpty())
        return UsageProblem(console, Fill(T("Option %s gehört nicht zu %s."), {option, options.subcommand})
                                         + QLatin1Char('\n') + T("Aufruf: ") + Synopsis(*subcommand));
    if (const QString clash = ExclusiveOptionsGiven(options, *subcommand); !clash.isEmpty())
        return UsageProblem(console, clash + QLatin1Char('\n') + T("Aufruf: ") + Synopsis(*subcommand));
    // Runs before the question and before any driver: UsageError gets the help hint, and any other
    // failure returns its own status with its text as is.
    if (subcommand->check) {
        const Problem problem = subcommand->check(options);
        if (problem.status == UsageError)
            return UsageProblem(console, problem.text);
        if (problem.status != Success) {
            console.message(problem.text);
            return problem.status;
        }
    }
    // An offline run (the subcommand's offline flag given) skips the question and runs with
    // neither driver nor station.
    const bool offline = subcommand->offlineFlag && options.has(subcommand->offlineFlag);
    if (!offline && subcommand->question && !console.confirm(subcommand->question(options)))
        return Refused;

    if (offline)
        return subcommand->run({options, console, nullptr, clock}, nullptr);
    // The status kept if the source gives no driver without setting one.
    ExitStatus unavailable = NoAdapter;
    FtdiDriver* const driver = source(console, unavailable);
    if (!driver)
        return unavailable;
    const Run run{options, console, driver, clock};
    // Subcommands that need only the driver run without a Station, before interruptions are
    // watched.
    if (!subcommand->needsSensor)
        return subcommand->run(run, nullptr);
    // Before the question an interruption ends the program at once; from
    // here on the sensor is put back first.
    WatchInterruptions();
    // A failed open skips both the connect and the run, but finish below still runs.
    Station station(*driver, clock, console);
    ExitStatus status = station.open(options.port());
    // A sensor stuck in its bootloader identifies no more: the recovery
    // goes to it without.
    if (status == Success && !options.has("--recover") && !subcommand->connectsItself)
        status = station.connect();
    // A subcommand that ends as usual when interrupted (the logger) does so
    // only once it ran; a stop while connecting is an interruption like any other.
    const bool ran = status == Success;
    if (ran)
        status = subcommand->run(run, &station);
    // Runs whatever the status, even when open failed or the run was interrupted.
    station.finish();
    // Example: the logger, interrupted while running, returns its own status; interrupted while
    // connecting, ran is false and the interruption status is returned instead.
    if (!Interrupted() || (ran && subcommand->endsWhenInterrupted))
        return status;
    console.message(station.interruptionLine());
    return InterruptedStatus();
}

} // namespace kuvot::cli
