/*
 * Declares every subcommand as one row of a constant table. Each row holds the name, synopsis and
 * help texts, the argument count, whether a sensor is needed, the function that runs it, and
 * optional hooks. A check hook validates arguments and files without touching the adapter and
 * returns a Problem whose status is Success when all is well. A question hook gives the
 * confirmation text for subcommands that write to the sensor. ownOptions lists the options a
 * subcommand takes beyond the global ones in kGlobalOptions, which IsGlobalOption tests. The help
 * texts are only marked for translation in the "KUVOT" context with QT_TRANSLATE_NOOP; nothing
 * here translates them.
 */
#include "cli/Subcommands.h"

#include "core/calibration/ReferenceExchange.h"
#include "core/link/CommandFrame.h"
#include "core/text/ActionQuestions.h"
#include "core/text/Fill.h"
#include "core/text/Translate.h"

#include <algorithm>

namespace kuvot::cli {

namespace {

// A Problem built only from text always carries UsageError; files that cannot be used are reported
// by other checks with BadInputFile.
Problem Usage(const QString& text)
{
    return {UsageError, text};
}

// The cell may be decimal or "0x" hexadecimal; "0x100" with a highest cell of 255 gives 256, which
// is refused with a message naming the text as typed.
Problem CheckCell(const QString& text, int highest)
{
    // The parsed number is not kept here; the subcommand parses the same text again when it runs.
    if (!NumberIn(text, 0, highest))
        return Usage(Fill(T("Zelle %s liegt nicht in 0-%d."), {text, highest}));
    return {};
}

Problem CheckPeek(const Options& options)
{
    // peek may read every cell, including 254 and 255, which poke refuses.
    return CheckCell(options.arguments[0], 255);
}

// Address bytes 254 and 255 start the read and command frames.
Problem CheckPoke(const Options& options)
{
    // The value is checked only once the cell has passed, so at most one problem is reported per
    // run.
    if (Problem problem = CheckCell(options.arguments[0], kHighestWritableCell); problem.status != Success)
        return problem;
    // The value, like the cell, accepts decimal or "0x" hexadecimal, so "0xFF" is allowed and
    // "256" is not.
    if (!NumberIn(options.arguments[1], 0, 255))
        return Usage(Fill(T("Wert %s liegt nicht in 0-255."), {options.arguments[1]}));
    return {};
}

Problem CheckCalibration(const Options& options)
{
    // These five words are the only ones accepted; they match the calibrate row's synopsis and the
    // words CalibrationQuestion compares against.
    static const QStringList kKinds{"ref", "ref-min", "ref-max", "gain", "delay"};
    // The comparison is exact and case-sensitive, so "REF" is refused with the list of valid
    // kinds.
    if (!kKinds.contains(options.arguments[0]))
        return Usage(Fill(T("Unbekannter Abgleich: %s (ref, ref-min, ref-max, gain, delay)"), {options.arguments[0]}));
    return {};
}

// Shared by the load row and by CalibrationQuestion for "delay", so both ask the same question.
QString SendAllQuestion(const Options&)
{
    return T(ActionQuestion::SendAll);
}

// ref-min and ref-max take their question from their calibration step descriptors, gain and delay
// from the fixed question set, and the final return covers "ref", which calibrates both
// references.
QString CalibrationQuestion(const Options& options)
{
    if (options.arguments[0] == QLatin1String("ref-min"))
        return T(kLowerStep.question);
    if (options.arguments[0] == QLatin1String("ref-max"))
        return T(kUpperStep.question);
    if (options.arguments[0] == QLatin1String("gain"))
        return T(ActionQuestion::Gain);
    if (options.arguments[0] == QLatin1String("delay"))
        return SendAllQuestion(options);
    return T(ActionQuestion::BothReferences);
}

// The question does not depend on the cell or the value given.
QString PokeQuestion(const Options&)
{
    return T(ActionQuestion::WriteCell);
}

// Used by the set-id row; the ID itself is not part of the question.
QString IdQuestion(const Options&)
{
    return T(ActionQuestion::SendId);
}

// Used by the flash row for every run with a sensor, whether or not --recover is given.
QString UpdateQuestion(const Options&)
{
    return T(ActionQuestion::Update);
}

// The only question that names its argument: the file whose contents will overwrite cells 0 to
// 253.
QString RestoreQuestion(const Options& options)
{
    return Fill(T("Die EEPROM-Zellen 0-253 des Sensors mit dem Inhalt von \"%s\" überschreiben?"),
                {options.arguments[0]});
}

// Options a subcommand accepts beyond the global ones, referenced by the rows' ownOptions; this
// one is shared by list, info, read, counters and peek.
constexpr const char* kJsonOption[] = {"--json"};
// dump accepts both options, and its synopsis offers --out and --json as alternatives.
constexpr const char* kDumpOptions[] = {"--json", "--out"};
// All five options of log; CheckLog, which the log row uses as its check, validates their values.
constexpr const char* kLogOptions[] = {"--interval", "--rule", "--csv", "--ascii", "--samples"};
constexpr const char* kSetIdOptions[] = {"--id-file"};
// flash's own flags, which its row also declares mutually exclusive.
constexpr const char* kFlashOptions[] = {"--recover", "--check"};
constexpr const char* kRestoreOptions[] = {"--with-id"};
// report's only option; CheckReport requires it.
constexpr const char* kReportOptions[] = {"--out"};

// The rows use designated initializers, so any field left out keeps its default. Sixteen rows:
// only list has needsSensor false; only poke takes two arguments; list, info, read, counters,
// dump, log and report take none. Only flash sets offlineFlag and exclusiveFlags, only log sets
// endsWhenInterrupted, and only report sets connectsItself. verify reuses CheckLoad, so it refuses
// the same files that load refuses.
constexpr Subcommand kSubcommands[] = {
    {.name = "list",
     .synopsis = "[--json]",
     .summary = QT_TRANSLATE_NOOP("KUVOT", "Adapter mit Port-ID und Chip-Typ auflisten"),
     .arguments = 0,
     .needsSensor = false,
     .run = ListAdapters,
     .ownOptions = kJsonOption,
     .details = QT_TRANSLATE_NOOP("KUVOT", "Eine Zeile je Adapter: Port-ID, Tabulator, Chip-Typ. Ohne Adapter gibt es\n"
                                           "keine Ausgabe und den Status 0.\n"
                                           "  --json  ein JSON-Objekt (Aufbau im README)\n\n"
                                           "Beispiel: kuvot list --json\n")},
    {.name = "info",
     .synopsis = "[--json]",
     .summary = QT_TRANSLATE_NOOP("KUVOT", "Verbinden, Kennung und Versionsprüfung, trennen"),
     .arguments = 0,
     .needsSensor = true,
     .run = Info,
     .ownOptions = kJsonOption,
     .details = QT_TRANSLATE_NOOP("KUVOT", "Firmware, benötigte Manager-Version, Hardware-ID und ob dieser Manager passt.\n"
                                           "  --json  ein JSON-Objekt (Aufbau im README)\n\n"
                                           "Beispiel: kuvot --port 305419896 info\n")},
    {.name = "read",
     .synopsis = "[--json]",
     .summary = QT_TRANSLATE_NOOP("KUVOT", "Parameter und Messwerte auslesen"),
     .arguments = 0,
     .needsSensor = true,
     .run = Read,
     .ownOptions = kJsonOption,
     .details = QT_TRANSLATE_NOOP("KUVOT", "Eine Zeile NAME=WERT je Parameter und Messwert, roh.\n"
                                           "  --json  ein JSON-Objekt, dazu entschlüsselt mit Einheit: Temperatur in °C,\n"
                                           "          Verzögerungen in µs, Mindestzeit in ms, Ausgangsspannung in V\n\n"
                                           "Beispiel: kuvot read --json > sensor.json\n")},
    {.name = "counters",
     .synopsis = "[--json]",
     .summary = QT_TRANSLATE_NOOP("KUVOT", "Update- und Abgleichzähler auslesen"),
     .arguments = 0,
     .needsSensor = true,
     .run = Counters,
     .ownOptions = kJsonOption,
     .details = QT_TRANSLATE_NOOP("KUVOT", "Die vier Zähler: Updates, Abgleich RefMax, Abgleich RefMin, Abgleich Poti.\n"
                                           "  --json  ein JSON-Objekt (Aufbau im README)\n\n"
                                           "Beispiel: kuvot counters\n")},
    {.name = "save",
     .synopsis = "FILE.ini",
     .summary = QT_TRANSLATE_NOOP("KUVOT", "Einstellungen des Geräts in eine Datei schreiben"),
     .arguments = 1,
     .needsSensor = true,
     .run = Save,
     .check = CheckSave,
     .details = QT_TRANSLATE_NOOP("KUVOT", "FILE.ini  Einstellungsdatei (Windows-1252, CR LF); ihre fremden Zeilen bleiben.\n"
                                           "Das Ziel wird geprüft, bevor der Adapter geöffnet wird.\n\n"
                                           "Beispiel: kuvot save linie-7.ini\n")},
    {.name = "load",
     .synopsis = "FILE.ini",
     .summary = QT_TRANSLATE_NOOP("KUVOT", "Einstellungen aus einer Datei übertragen und prüfen"),
     .arguments = 1,
     .needsSensor = true,
     .run = Load,
     .check = CheckLoad,
     .question = SendAllQuestion,
     .details = QT_TRANSLATE_NOOP("KUVOT", "FILE.ini  mit Abschnitt [KUVOT] und allen elf Parametern, jeder im Bereich\n"
                                           "          seines Editors; sonst wird nichts gesendet (Status 6).\n\n"
                                           "Beispiel: kuvot --yes load linie-7.ini\n")},
    {.name = "verify",
     .synopsis = "FILE.ini",
     .summary = QT_TRANSLATE_NOOP("KUVOT", "Parameter des Geräts mit einer Datei vergleichen, ohne zu schreiben"),
     .arguments = 1,
     .needsSensor = true,
     .run = Verify,
     .check = CheckLoad,
     .details = QT_TRANSLATE_NOOP("KUVOT", "FILE.ini  wie bei load. Jede Abweichung eine Zeile NAME: sensor=X file=Y;\n"
                                           "          Status 5, wenn es eine gibt.\n\n"
                                           "Beispiel: kuvot verify linie-7.ini || echo abweichend\n")},
    {.name = "calibrate",
     .synopsis = "ref|ref-min|ref-max|gain|delay",
     .summary = QT_TRANSLATE_NOOP("KUVOT", "Referenzwerte, Verstärkung oder Erfassungsverzögerung abgleichen"),
     .arguments = 1,
     .needsSensor = true,
     .run = Calibrate,
     .check = CheckCalibration,
     .question = CalibrationQuestion,
     .details = QT_TRANSLATE_NOOP("KUVOT", "  ref      beide Referenzwerte, erst der untere, dann der obere\n"
                                           "  ref-min  nur der untere Referenzwert\n"
                                           "  ref-max  nur der obere Referenzwert\n"
                                           "  gain     Verstärkung: die drei Potis, danach beide Referenzwerte (einige s)\n"
                                           "  delay    Erfassungsverzögerung: vier Codes je 1 s, die besten gesendet\n\n"
                                           "Beispiel: kuvot --yes calibrate ref\n")},
    {.name = "log",
     .synopsis = "--interval S --rule up|down|change --csv|--ascii FILE [--samples N]",
     .summary = QT_TRANSLATE_NOOP("KUVOT", "Temperatur, Summen und Ausgang aufzeichnen, bis unterbrochen"),
     .arguments = 0,
     .needsSensor = true,
     .run = Log,
     .check = CheckLog,
     .ownOptions = kLogOptions,
     .endsWhenInterrupted = true,
     .details = QT_TRANSLATE_NOOP("KUVOT", "  --interval S   Sekunden zwischen zwei Messungen, 1-10\n"
                                           "  --rule up|down|change\n"
                                           "                 speichern, wenn die Temperatur steigt, fällt oder sich\n"
                                           "                 ändert, und bei jedem Wechsel des Ausgangs\n"
                                           "  --csv FILE     CSV-Datei (Windows-1252, CR LF), an die angehängt wird\n"
                                           "  --ascii FILE   ebenso als ASCII-Datei\n"
                                           "  --samples N    nach N Messungen enden; ohne: bis Strg-C (Status 0)\n"
                                           "Auf stdout eine Kopfzeile und je Datensatz eine Zeile mit Zeitstempel.\n\n"
                                           "Beispiel: kuvot log --interval 5 --rule change --csv nacht.csv --samples 720\n")},
    {.name = "dump",
     .synopsis = "[--out FILE | --json]",
     .summary = QT_TRANSLATE_NOOP("KUVOT", "Alle 256 EEPROM-Zellen auslesen"),
     .arguments = 0,
     .needsSensor = true,
     .run = Dump,
     .check = CheckOutTarget,
     .ownOptions = kDumpOptions,
     .details = QT_TRANSLATE_NOOP("KUVOT", "Ohne Option eine Zeile je Zelle.\n"
                                           "  --out FILE  alle Zellen in FILE: 256 Bytes roh, als Intel-HEX bei Endung .hex\n"
                                           "  --json      ein JSON-Objekt (Aufbau im README)\n\n"
                                           "Beispiel: kuvot dump --out sensor-301.bin\n")},
    {.name = "restore",
     .synopsis = "FILE [--with-id]",
     .summary = QT_TRANSLATE_NOOP("KUVOT", "EEPROM-Zellen 0-253 aus einem Speicherabbild schreiben und prüfen"),
     .arguments = 1,
     .needsSensor = true,
     .run = Restore,
     .check = CheckRestore,
     .question = RestoreQuestion,
     .ownOptions = kRestoreOptions,
     .details = QT_TRANSLATE_NOOP("KUVOT", "FILE  ein Abbild von dump --out: 256 Bytes roh oder Intel-HEX (.hex) mit allen\n"
                                           "      Zellen; jede geschriebene Zelle wird zurückgelesen.\n"
                                           "  --with-id  auch die ID-Zellen 200 und 201 schreiben; ohne bleiben sie, so\n"
                                           "             dass ein Abbild keinem anderen Sensor seine ID gibt\n\n"
                                           "Beispiel: kuvot --yes restore sensor-301.bin\n")},
    {.name = "peek",
     .synopsis = "CELL [--json]",
     .summary = QT_TRANSLATE_NOOP("KUVOT", "Eine EEPROM-Zelle (0-255) auslesen"),
     .arguments = 1,
     .needsSensor = true,
     .run = Peek,
     .check = CheckPeek,
     .ownOptions = kJsonOption,
     .details = QT_TRANSLATE_NOOP("KUVOT", "CELL  0-255, dezimal oder mit 0x hexadezimal\n"
                                           "  --json  ein JSON-Objekt (Aufbau im README)\n\n"
                                           "Beispiel: kuvot peek 0x1E\n")},
    {.name = "poke",
     .synopsis = "CELL VALUE",
     .summary = QT_TRANSLATE_NOOP("KUVOT", "Eine EEPROM-Zelle (0-253) schreiben und prüfen"),
     .arguments = 2,
     .needsSensor = true,
     .run = Poke,
     .check = CheckPoke,
     .question = PokeQuestion,
     .details = QT_TRANSLATE_NOOP("KUVOT", "CELL   0-253 (254 und 255 sind die Lese- und Befehlsadresse)\n"
                                           "VALUE  0-255; beide dezimal oder mit 0x. Die Zelle wird zurückgelesen.\n\n"
                                           "Beispiel: kuvot --yes poke 30 77\n")},
    {.name = "set-id",
     .synopsis = "ID --id-file FILE",
     .summary = QT_TRANSLATE_NOOP("KUVOT", "ID und TK aus der ID-Datei übertragen und prüfen"),
     .arguments = 1,
     .needsSensor = true,
     .run = SetId,
     .check = CheckSetId,
     .question = IdQuestion,
     .ownOptions = kSetIdOptions,
     .details = QT_TRANSLATE_NOOP("KUVOT", "ID  0-65535\n"
                                           "  --id-file FILE  JSON-ID-Datei mit dem Eintrag der ID (TK daraus, wenn er da ist)\n\n"
                                           "Beispiel: kuvot --yes set-id 301 --id-file ids.json\n")},
    {.name = "flash",
     .synopsis = "FILE.hex [--check | --recover]",
     .summary =
         QT_TRANSLATE_NOOP("KUVOT", "Firmware aus einer Intel-HEX-Datei übertragen (--recover: Sensor im Bootloader)"),
     .arguments = 1,
     .needsSensor = true,
     .run = Flash,
     .check = CheckFlash,
     .question = UpdateQuestion,
     .ownOptions = kFlashOptions,
     .details = QT_TRANSLATE_NOOP("KUVOT", "FILE.hex  Intel-HEX; der Name enthält KUVO und endet auf .hex\n"
                                           "  --check    nur die Datei prüfen und die Blockzahl nennen, ohne Sensor\n"
                                           "  --recover  einen Sensor programmieren, der nach einem abgebrochenen Update\n"
                                           "             in seinem Bootloader wartet und sich nicht mehr meldet\n\n"
                                           "Beispiel: kuvot --yes flash KUVOT_V24.hex\n"),
     .offlineFlag = "--check",
     .exclusiveFlags = {"--check", "--recover"}},
    {.name = "report",
     .synopsis = "--out FILE",
     .summary = QT_TRANSLATE_NOOP("KUVOT", "Servicebericht als JSON-Dokument schreiben"),
     .arguments = 0,
     .needsSensor = true,
     .run = Report,
     .check = CheckReport,
     .ownOptions = kReportOptions,
     .details = QT_TRANSLATE_NOOP("KUVOT", "  --out FILE  ein JSON-Dokument für den Service: Version des Programms, Port-ID,\n"
                                           "              Kennung, Versionsprüfung, Parameter und Messwerte, Zähler und\n"
                                           "              256 Zellen; ein Schritt, der nicht gelang, steht mit Grund darin\n\n"
                                           "Beispiel: kuvot report --out service-301.json\n"),
     .connectsItself = true},
};

// Accepted with every subcommand. "--json", "--out", "--id-file", "--recover", "--check" and the
// log options are absent, so they count only for the subcommands whose rows list them.
constexpr const char* kGlobalOptions[] = {"--port",         "--simulator", "--simulator-state", "--simulator-fault",
                                          "--virtual-time", "--yes",       "--help",            "--version",
                                          "--quiet",        "--verbose",   "--lang"};

} // namespace

bool IsGlobalOption(const QString& option)
{
    // A linear search for an exact match among the eleven names, which is why an option name with
    // an "=value" attached would not match.
    return std::any_of(std::begin(kGlobalOptions), std::end(kGlobalOptions),
                       [&option](const char* global) { return option == QLatin1String(global); });
}

std::span<const Subcommand> Subcommands()
{
    // The span refers to the static constexpr array, so it stays valid for the whole run and lists
    // the rows in table order.
    return kSubcommands;
}

} // namespace kuvot::cli
