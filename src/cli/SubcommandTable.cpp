#include "cli/Subcommands.h"

#include "core/calibration/ReferenceExchange.h"
#include "core/link/CommandFrame.h"
#include "core/text/ActionQuestions.h"
#include "core/text/Fill.h"
#include "core/text/Translate.h"

#include <algorithm>

namespace kuvot::cli {

namespace {

Problem Usage(const QString& text)
{
    return {UsageError, text};
}

Problem CheckCell(const QString& text, int highest)
{
    if (!NumberIn(text, 0, highest))
        return Usage(Fill(T("Zelle %s liegt nicht in 0-%d."), {text, highest}));
    return {};
}

Problem CheckPeek(const Options& options)
{
    return CheckCell(options.arguments[0], 255);
}

// Address bytes 254 and 255 start the read and command frames.
Problem CheckPoke(const Options& options)
{
    if (Problem problem = CheckCell(options.arguments[0], kHighestWritableCell); problem.status != Success)
        return problem;
    if (!NumberIn(options.arguments[1], 0, 255))
        return Usage(Fill(T("Wert %s liegt nicht in 0-255."), {options.arguments[1]}));
    return {};
}

Problem CheckCalibration(const Options& options)
{
    static const QStringList kKinds{"ref", "ref-min", "ref-max", "gain", "delay"};
    if (!kKinds.contains(options.arguments[0]))
        return Usage(Fill(T("Unbekannter Abgleich: %s (ref, ref-min, ref-max, gain, delay)"), {options.arguments[0]}));
    return {};
}

QString SendAllQuestion(const Options&)
{
    return T(ActionQuestion::SendAll);
}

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

QString PokeQuestion(const Options&)
{
    return T(ActionQuestion::WriteCell);
}

QString IdQuestion(const Options&)
{
    return T(ActionQuestion::SendId);
}

QString UpdateQuestion(const Options&)
{
    return T(ActionQuestion::Update);
}

constexpr const char* kReadOptions[] = {"--json"};
constexpr const char* kLogOptions[] = {"--interval", "--rule", "--csv", "--ascii", "--samples"};
constexpr const char* kSetIdOptions[] = {"--id-file"};
constexpr const char* kFlashOptions[] = {"--recover"};

constexpr Subcommand kSubcommands[] = {
    {"list", "", QT_TRANSLATE_NOOP("KUVOT", "Adapter mit Port-ID und Chip-Typ auflisten"), 0, false, ListAdapters},
    {"info", "", QT_TRANSLATE_NOOP("KUVOT", "Verbinden, Kennung und Versionsprüfung, trennen"), 0, true, Info},
    {"read", "[--json]", QT_TRANSLATE_NOOP("KUVOT", "Parameter und Messwerte auslesen"), 0, true, Read, nullptr,
     nullptr, kReadOptions},
    {"counters", "", QT_TRANSLATE_NOOP("KUVOT", "Update- und Abgleichzähler auslesen"), 0, true, Counters},
    {"save", "FILE.ini", QT_TRANSLATE_NOOP("KUVOT", "Einstellungen des Geräts in eine Datei schreiben"), 1, true, Save,
     CheckSave},
    {"load", "FILE.ini", QT_TRANSLATE_NOOP("KUVOT", "Einstellungen aus einer Datei übertragen und prüfen"), 1, true,
     Load, CheckLoad, SendAllQuestion},
    {"calibrate", "ref|ref-min|ref-max|gain|delay",
     QT_TRANSLATE_NOOP("KUVOT", "Referenzwerte, Verstärkung oder Erfassungsverzögerung abgleichen"), 1, true,
     Calibrate, CheckCalibration, CalibrationQuestion},
    {"log", "--interval S --rule up|down|change --csv|--ascii FILE [--samples N]",
     QT_TRANSLATE_NOOP("KUVOT", "Temperatur, Summen und Ausgang aufzeichnen, bis unterbrochen"), 0, true, Log,
     CheckLog, nullptr, kLogOptions, true},
    {"dump", "", QT_TRANSLATE_NOOP("KUVOT", "Alle 256 EEPROM-Zellen auslesen"), 0, true, Dump},
    {"peek", "CELL", QT_TRANSLATE_NOOP("KUVOT", "Eine EEPROM-Zelle (0-255) auslesen"), 1, true, Peek, CheckPeek},
    {"poke", "CELL VALUE", QT_TRANSLATE_NOOP("KUVOT", "Eine EEPROM-Zelle (0-253) schreiben und prüfen"), 2, true,
     Poke, CheckPoke, PokeQuestion},
    {"set-id", "ID --id-file FILE", QT_TRANSLATE_NOOP("KUVOT", "ID und TK aus der ID-Datei übertragen und prüfen"), 1,
     true, SetId, CheckSetId, IdQuestion, kSetIdOptions},
    {"flash", "FILE.hex [--recover]",
     QT_TRANSLATE_NOOP("KUVOT", "Firmware aus einer Intel-HEX-Datei übertragen (--recover: Sensor im Bootloader)"), 1,
     true, Flash, CheckFlash, UpdateQuestion, kFlashOptions},
};

constexpr const char* kGlobalOptions[] = {"--port",         "--simulator", "--simulator-state", "--simulator-fault",
                                          "--virtual-time", "--yes",       "--help",            "--version",
                                          "--quiet",        "--verbose"};

} // namespace

bool IsGlobalOption(const QString& option)
{
    return std::any_of(std::begin(kGlobalOptions), std::end(kGlobalOptions),
                       [&option](const char* global) { return option == QLatin1String(global); });
}

std::span<const Subcommand> Subcommands()
{
    return kSubcommands;
}

} // namespace kuvot::cli
