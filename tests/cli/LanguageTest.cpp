/*
 * Checks how the tool picks its language. LC_ALL and LANGUAGE in the child's environment choose
 * German or English, and --lang overrides them. An unknown --lang value is a usage error (status
 * 2) worded in the locale's language. English runs must print none of the catalogue's German
 * texts, and JSON documents, verify lines and report files must not change with the language.
 * Locale builds each child environment from the test's own, and GermanTexts reads the English
 * catalogue to find which German sources are worded differently in English.
 */
#include "RunTool.h"
#include "support/CatalogueFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace {

// Starts from the test's own environment and overrides only LC_ALL, plus LANGUAGE when one is
// given, so all other variables pass through unchanged.
QProcessEnvironment Locale(const char* lcAll, const char* language = nullptr)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QLatin1String(lcAll));
    if (language)
        environment.insert(QStringLiteral("LANGUAGE"), QLatin1String(language));
    return environment;
}

// The German texts of the catalogue that English words differently.
std::set<QString> GermanTexts()
{
    std::set<QString> german;
    // Only entries whose translation differs count, since a German text the English catalogue
    // leaves unchanged would otherwise be flagged in every English run. Multi-line sources are
    // split and trimmed so they match output lines one by one.
    for (const CatalogueEntry& entry : ReadCatalogue(QStringLiteral(KUVOT_TRANSLATIONS "/kuvot_en.ts")))
        if (entry.translation != entry.source)
            for (const QString& line : entry.source.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                german.insert(line.trimmed());
    return german;
}

} // namespace

TEST(Language, TheLocaleChoosesAndTheOptionOverrides)
{
    // Each case gives LC_ALL, an optional LANGUAGE list, extra options and the word the help must
    // start with. de_DE and de_AT give German, while en, fr and C give English. A LANGUAGE list
    // "fr:de" gives German over an English locale. --lang beats the locale in both its spaced and
    // "=" forms.
    const struct Case {
        const char* lcAll;
        const char* language; // LANGUAGE, the list that comes before the locale
        QStringList options;
        const char* usage;
    } cases[] = {
        {"de_DE.UTF-8", nullptr, {}, "Aufruf: "},
        {"de_AT.UTF-8", nullptr, {}, "Aufruf: "},
        {"en_US.UTF-8", nullptr, {}, "Usage: "},
        {"fr_FR.UTF-8", nullptr, {}, "Usage: "},
        {"C", nullptr, {}, "Usage: "},
        {"en_GB.UTF-8", "fr:de", {}, "Aufruf: "},
        {"de_DE.UTF-8", nullptr, {"--lang", "en"}, "Usage: "},
        {"en_US.UTF-8", nullptr, {"--lang=de"}, "Aufruf: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.lcAll, c.language, c.options.join(' ')).toStdString());
        const ToolRun run = RunTool(c.options + QStringList{"--help"}, Locale(c.lcAll, c.language));
        EXPECT_EQ(run.status, 0);
        EXPECT_TRUE(run.out.startsWith(c.usage)) << run.out.left(40).toStdString();
    }
}

TEST(Language, AnUnknownLanguageIsAWrongCommandLineInTheLocalesLanguage)
{
    // No environment is passed, so this run is in the test's own locale, where the error comes out
    // in German. "fr" is a real language code, but not one the tool offers.
    const ToolRun german = RunTool({"--lang", "fr", "info"});
    EXPECT_EQ(german.status, 2);
    EXPECT_EQ(german.err, "kuvot: --lang verlangt eine dieser Sprachen: de, en\nHilfe: kuvot --help\n");
    // --lang with nothing after it is refused the same way as a wrong value.
    const ToolRun english = RunTool({"info", "--lang"}, Locale("en_US.UTF-8"));
    EXPECT_EQ(english.status, 2);
    EXPECT_EQ(english.err, "kuvot: --lang requires one of these languages: de, en\nHelp: kuvot --help\n");
}

// Each command's messages, results and help, in English: no line of them is
// one of the catalogue's German texts.
TEST(Language, TheToolSpeaksEnglishThroughout)
{
    // save writes sensor.ini and load then reads it. missing.json and missing.hex are never
    // created, so set-id and flash take their error paths.
    QTemporaryDir dir;
    const QString ini = dir.filePath("sensor.ini");
    const QString state = dir.filePath("state");
    // Failing commands are mixed with succeeding ones so that error texts are checked too: a peek
    // of cell 300 (beyond the 256 cells a dump lists), missing files, a confirmation that cannot
    // be asked for, a silent sensor, and an unknown command.
    const QList<QStringList> commands{
        {"--help"},
        {"poke", "--help"},
        {"info"},
        {"read"},
        {"counters"},
        {"save", ini},
        {"--yes", "load", ini},
        {"--yes", "calibrate", "ref"},
        {"peek", "300"},
        {"--yes", "set-id", "301", "--id-file", dir.filePath("missing.json")},
        {"flash", dir.filePath("missing.hex")},
        {"calibrate", "ref"}, // no terminal, no --yes
        {"--simulator-fault", "silent", "info"},
        {"frobnicate"},
    };
    // If ReadCatalogue found no entries, the set would be empty and the check below would pass
    // without testing anything.
    const std::set<QString> german = GermanTexts();
    ASSERT_FALSE(german.empty());
    QStringList stillGerman;
    for (const QStringList& command : commands) {
        const ToolRun run = RunSimulated(QStringList{"--lang", "en"} + command);
        // A status of -1 means the process did not exit normally, either by crash or by timeout,
        // as RunTool sets it.
        ASSERT_NE(run.status, -1) << command.join(' ').toStdString();
        // Standard output and standard error are checked together, line by line. Any line
        // containing "Gerät" is flagged even when it is not a whole catalogue text.
        for (const QString& line : (run.out + run.err).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            if (german.count(line.trimmed()) || line.contains(QStringLiteral("Gerät")))
                stillGerman << command.join(' ') + QStringLiteral(": ") + line;
    }
    EXPECT_TRUE(stillGerman.isEmpty()) << stillGerman.join('\n').toStdString();
}

// What a script reads is data: the same documents and difference lines in
// either language, for a sensor that answers and for one that does not.
TEST(Language, ScriptOutputIsTheSameInEveryLanguage)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("sensor.ini");
    ASSERT_EQ(RunSimulated({"save", ini}).status, 0);
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // One value in the saved settings is changed so that verify has a difference line to print in
    // both languages.
    const QByteArray settings = file.readAll().replace("ucOffsetMin=20", "ucOffsetMin=33");
    // The file is truncated before the altered text is written back.
    file.resize(0);
    file.write(settings);
    file.close();
    // report writes its document to a file. The "%1" in its path is replaced with the language,
    // and when that file exists it is compared in place of standard output. The silent-sensor
    // report shows that its failure entries do not depend on the language either.
    const QList<QStringList> commands{
        {"info", "--json"}, {"read", "--json"}, {"counters", "--json"}, {"dump", "--json"}, {"list", "--json"},
        {"verify", ini},    {"report", "--out", dir.filePath("report-%1.json")},
        {"--simulator-fault", "silent", "report", "--out", dir.filePath("report-%1.json")},
    };
    for (const QStringList& command : commands) {
        QStringList documents;
        for (const char* language : {"de", "en"}) {
            QStringList arguments = QStringList{"--lang", language} + command;
            const ToolRun run = RunSimulated(arguments.replaceInStrings("%1", QLatin1String(language)));
            ASSERT_NE(run.status, -1) << command.join(' ').toStdString();
            QFile report(dir.filePath(QStringLiteral("report-%1.json").arg(language)));
            // Each report file is removed after it is read, so a later command cannot pick up a
            // stale file in place of its own output.
            documents << (report.open(QIODevice::ReadOnly) ? QString::fromUtf8(report.readAll()) : run.out);
            report.remove();
        }
        EXPECT_EQ(documents[0], documents[1]) << command.join(' ').toStdString();
    }
}
