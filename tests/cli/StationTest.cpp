#include "cli/CommandLine.h"
#include "cli/Interruption.h"
#include "cli/SimulatedStation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <utility>

namespace kuvot::cli {
namespace {

// One run in this process, so that the simulated adapter can be looked at afterwards.
struct InProcess {
    VirtualClock clock;
    std::unique_ptr<sim::SimDriver> driver;
    std::FILE* nowhere = std::tmpfile();
    ~InProcess() { std::fclose(nowhere); }

    int run(const QStringList& arguments)
    {
        QString problem;
        const std::optional<Options> options = ParseOptions(arguments, problem);
        driver = MakeSimulatedStation(clock, *options);
        Console console(nowhere, nowhere, stdin, {}, options->has("--yes"));
        return RunCommandLine(*options, *driver, clock, console);
    }
};

TEST(Station, EveryRunLeavesTheSensorInItsOperatingModeAndTheAdapterClosed)
{
    for (const QStringList& arguments : {QStringList{"read"}, QStringList{"--simulator-fault", "silent", "info"},
                                         QStringList{"--yes", "--simulator-fault", "refusing-cells", "poke", "5", "1"}}) {
        InProcess p;
        p.run(arguments);
        sim::SimAdapter& adapter = p.driver->adapter(0);
        EXPECT_FALSE(adapter.isOpen()) << arguments.join(' ').toStdString();
        EXPECT_TRUE(adapter.supplyOn());
        EXPECT_FALSE(adapter.strapHigh());
        // Long after the restart, a sensor in its operating mode answers nothing.
        p.clock.pause(1000);
        EXPECT_EQ(adapter.sensor()->mode(), sim::SensorMode::Operating) << arguments.join(' ').toStdString();
    }
}

QString Written(std::FILE* file)
{
    std::rewind(file);
    QByteArray bytes;
    for (int ch; (ch = std::fgetc(file)) != EOF;)
        bytes.append(static_cast<char>(ch));
    return QString::fromUtf8(bytes);
}

// The ID file may change between the check and the transfer (the question
// can stand for minutes): the lookup that fails then says why, as the check would.
TEST(Station, SetIdSaysWhyAnIdVanishedAfterTheCheck)
{
    QTemporaryDir dir;
    const QString ids = dir.filePath("ids.json");
    ASSERT_TRUE(QFile::copy(QDir::cleanPath(QStringLiteral(KUVOT_TEST_DATA "/../../core/identity/data/ids.json")), ids));
    QString problem;
    const std::optional<Options> options = ParseOptions({"--simulator", "--yes", "set-id", "301", "--id-file", ids}, problem);
    ASSERT_TRUE(options);
    VirtualClock clock;
    const std::unique_ptr<sim::SimDriver> driver = MakeSimulatedStation(clock, *options);
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    Console console(out, err, stdin, {}, true);
    const auto changedFile = [&](Console&, ExitStatus&) -> FtdiDriver* {
        QFile::remove(ids);
        return driver.get();
    };
    EXPECT_EQ(RunCommandLine(*options, changedFile, clock, console), BadInputFile);
    EXPECT_TRUE(Written(err).contains(QString::fromUtf8("Die ID wurde NICHT gefunden!!!\nDie Datei \"%1\"").arg(ids)))
        << Written(err).toStdString();
    EXPECT_EQ(Written(out), QString());
    std::fclose(out);
    std::fclose(err);
}

// The logger ends as usual when interrupted, but only once it runs: a
// signal while the adapter is opened is an interruption like any other.
TEST(Station, LoggerInterruptedBeforeItRunsSaysSo)
{
    EXPECT_EXIT(
        {
            QTemporaryDir dir;
            QString problem;
            const std::optional<Options> options = ParseOptions(
                {"--simulator", "log", "--interval", "1", "--rule", "change", "--csv", dir.filePath("log.csv")}, problem);
            VirtualClock clock;
            const std::unique_ptr<sim::SimDriver> driver = MakeSimulatedStation(clock, *options);
            bool raised = false;
            clock.setIdleHook([&raised](Clock::Time) {
                if (!std::exchange(raised, true))
                    std::raise(SIGINT);
            });
            std::FILE* nowhere = std::tmpfile();
            Console console(nowhere, stderr, stdin, {}, false);
            std::exit(RunCommandLine(*options, *driver, clock, console));
        },
        testing::ExitedWithCode(130), "Abgebrochen \\(SIGINT\\): ");
}

// A person who will not wait for the exchange to end presses Ctrl-C again.
TEST(Station, ASecondSignalEndsTheProgramAtOnce)
{
    EXPECT_EXIT(
        {
            WatchInterruptions();
            std::raise(SIGHUP);
            if (InterruptingSignal() != SIGHUP)
                std::exit(1);
            std::raise(SIGINT);
            std::exit(0);
        },
        testing::KilledBySignal(SIGINT), "");
}

TEST(Console, OnATerminalOnlyAYesGoesOn)
{
    struct Case {
        const char* typed;
        bool goesOn;
    };
    for (const Case& c : {Case{"j\n", true}, Case{"ja\n", true}, Case{"y\n", true}, Case{"\n", false},
                          Case{"n\n", false}, Case{"", false}}) {
        char text[8] = {};
        std::snprintf(text, sizeof text, "%s", c.typed);
        std::FILE* in = fmemopen(text, std::max<std::size_t>(1, std::strlen(text)), "r");
        std::FILE* nowhere = std::tmpfile();
        Console console(nowhere, nowhere, in, {.question = true}, false);
        EXPECT_EQ(console.confirm("ACHTUNG:\nFrage?\n"), c.goesOn) << "typed: " << c.typed;
        std::fclose(in);
        std::fclose(nowhere);
    }
}

} // namespace
} // namespace kuvot::cli
