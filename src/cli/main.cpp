#include "cli/CommandLine.h"
#include "cli/ExitStatus.h"
#include "cli/SimulatedStation.h"
#include "core/device/ManagerVersion.h"
#include "core/link/LibFtdiDriver.h"
#include "core/sim/SimulatorState.h"
#include "core/text/Language.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <unistd.h>

using namespace kuvot;
using namespace kuvot::cli;

int main(int argc, char** argv)
{
    // No display, no widgets: the tool runs on a production line's headless box.
    QCoreApplication app(argc, argv);
    // A file-size limit makes a write fail (and the record be taken back)
    // instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    // A reader that went away (`kuvot log | head`) makes the write fail
    // instead, and the run ends with the sensor put back (Console::result).
    std::signal(SIGPIPE, SIG_IGN);

    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    QString problem;
    const bool languageKnown = SelectUserLanguage(arguments);
    if (!languageKnown)
        problem = LanguageOptionProblem();
    const std::optional<Options> options = languageKnown ? ParseOptions(arguments, problem) : std::nullopt;
    const Console::Terminals terminals{.question = isatty(STDIN_FILENO) && isatty(STDERR_FILENO),
                                       .bar = isatty(STDERR_FILENO) != 0};
    const Console::Verbosity verbosity = !options                  ? Console::Verbosity::Normal
                                         : options->has("--quiet")   ? Console::Verbosity::Quiet
                                         : options->has("--verbose") ? Console::Verbosity::Verbose
                                                                     : Console::Verbosity::Normal;
    Console console(stdout, stderr, stdin, terminals, options && options->has("--yes"), verbosity);
    if (!options)
        return UsageProblem(console, problem);
    if (options->has("--version")) {
        console.result(QStringLiteral("kuvot %1").arg(QLatin1String(kManagerVersion)));
        return Success;
    }

    // Virtual time is for the tests: the simulated sensor answers at once.
    RealClock realClock;
    VirtualClock virtualClock;
    const bool simulator = options->has("--simulator");
    Clock& clock = simulator && options->has("--virtual-time") ? static_cast<Clock&>(virtualClock) : realClock;
    if (!simulator) {
        LibFtdiDriver driver(clock);
        return RunCommandLine(*options, driver, clock, console);
    }
    std::unique_ptr<sim::SimDriver> driver;
    const auto simulated = [&](Console& console, ExitStatus& status) -> FtdiDriver* {
        try {
            driver = MakeSimulatedStation(clock, *options);
        } catch (const sim::StateFolderBusy& error) {
            console.message(QString::fromLocal8Bit(error.what()));
            status = NoAdapter;
        } catch (const std::runtime_error& error) {
            console.message(QString::fromLocal8Bit(error.what()));
            status = BadInputFile;
        }
        return driver.get();
    };
    return RunCommandLine(*options, simulated, clock, console);
}
