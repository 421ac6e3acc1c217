/*
 * Checks conventions that hold across the command-line tool's subcommands. Each subcommand prints
 * its own help with a usage line and an example. Short flags can be combined, and quiet and
 * verbose change what appears on standard error. Quiet and verbose together are refused, "--" ends
 * the options, and -V prints the version. The tool is run as a separate process through RunTool,
 * and through RunSimulated for runs that need a sensor. The results are compared by status and by
 * standard output and error.
 */
#include "RunTool.h"

#include "cli/CommandLine.h"
#include "cli/Subcommands.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(Conventions, EachCommandHasItsOwnHelpWithAnExample)
{
    // Walks every entry of Subcommands(), so a subcommand added there is checked without touching
    // this test.
    for (const kuvot::cli::Subcommand& subcommand : kuvot::cli::Subcommands()) {
        const QString name = QLatin1String(subcommand.name);
        const ToolRun run = RunTool({name, "--help"});
        EXPECT_EQ(run.status, 0) << subcommand.name;
        EXPECT_TRUE(run.out.startsWith("Aufruf: kuvot [OPTIONS] " + name)) << run.out.toStdString();
        EXPECT_TRUE(run.out.contains("Beispiel: kuvot ")) << subcommand.name;
        // Each option listed as the subcommand's own must be named in its help text.
        for (const char* option : subcommand.ownOptions)
            EXPECT_TRUE(run.out.contains(QLatin1String(option))) << subcommand.name << " " << option;
    }
    // Two help texts are pinned down exactly: the interval option's line in the log help, and the
    // delay entry of the calibration help.
    const QString log = RunTool({"log", "--help"}).out;
    EXPECT_TRUE(log.contains(QString::fromUtf8("--interval S   Sekunden zwischen zwei Messungen, 1-10")));
    EXPECT_TRUE(RunTool({"calibrate", "--help"}).out.contains("  delay    "));
}

TEST(Conventions, QuietVerboseCombinedFlagsAndTheEndOfOptions)
{
    QTemporaryDir dir;
    const QStringList state{"--simulator-state", dir.path()};
    // "-yq" combines two short flags in one argument. Standard output must hold only the poke's
    // result line, and standard error must be empty.
    const ToolRun quiet = RunSimulated(state + QStringList{"-yq", "poke", "30", "5"});
    EXPECT_EQ(quiet.status, 0);
    EXPECT_EQ(quiet.out, "Adr:30 -> 0x05 (5)\n");
    EXPECT_EQ(quiet.err, "") << "only results and errors";

    const ToolRun verbose = RunSimulated(state + QStringList{"-vy", "poke", "31", "6"});
    // With -v, standard error carries the cell trace, here cell 0 answering 0x17, as well as the
    // poke's own line.
    EXPECT_TRUE(verbose.err.contains("#0 -> 0x17 (23)\n")) << verbose.err.toStdString();
    EXPECT_TRUE(verbose.err.contains("Adr:31 -> 0x06 (6)\n")) << "the cell trace";
    // Quiet and verbose together are a usage error with status 2.
    EXPECT_EQ(RunTool({"-q", "-v", "info"}).status, 2);

    // After --, a name that looks like an option is a file name.
    const QString before = QDir::currentPath();
    // The current folder is switched so that the relative name "-linie.ini" lands in the temporary
    // folder. It is restored right after the run, before anything is checked.
    QDir::setCurrent(dir.path());
    const ToolRun dashed = RunSimulated(state + QStringList{"save", "--", "-linie.ini"});
    QDir::setCurrent(before);
    EXPECT_EQ(dashed.status, 0) << dashed.err.toStdString();
    EXPECT_TRUE(QFile::exists(dir.filePath("-linie.ini")));

    const ToolRun version = RunTool({"-V"});
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(version.out.startsWith("kuvot ")) << version.out.toStdString();
}

TEST(Conventions, NoAdapterIsAnEmptyList)
{
    // With the simulated adapter unplugged, list prints nothing and still succeeds.
    const ToolRun run = RunSimulated({"--simulator-fault", "unplugged", "list"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
}

} // namespace
