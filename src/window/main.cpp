#include "core/device/ManagerVersion.h"
#include "core/link/LibFtdiDriver.h"
#include "core/sim/SimulatorSetup.h"
#include "window/MainWindow.h"
#include "window/app/ManagerApplication.h"
#include "window/app/QtPrompts.h"
#include "window/app/UnattendedPrompts.h"

#include <QSettings>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>

using namespace kuvot;

namespace {

// `--simulator-state DIR`: the simulated sensor keeps its memory in DIR
// between runs (and the simulator is what runs).
std::optional<std::filesystem::path> SimulatorStateFolder(const QStringList& arguments)
{
    const qsizetype at = arguments.indexOf(QStringLiteral("--simulator-state"));
    if (at < 0)
        return std::nullopt;
    if (at + 1 >= arguments.size() || arguments[at + 1].isEmpty())
        throw std::runtime_error("--simulator-state braucht den Ordner für den Zustand des Simulators.");
    return std::filesystem::path(arguments[at + 1].toStdU16String());
}

} // namespace

int main(int argc, char** argv)
{
    // Answered before the application object exists, so it needs no display.
    if (std::any_of(argv + 1, argv + argc, [](const char* a) { return std::string_view(a) == "--version"; })) {
        std::printf("kuvot-manager %s\n", kManagerVersion);
        return 0;
    }
    ManagerApplication app(argc, argv);
    // A file-size limit makes a logger write fail (and the record be taken
    // back) instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication::setStyle(QStringLiteral("Fusion"));
    const QStringList arguments = QCoreApplication::arguments();
    // Told to quit once shown, the program is watched by nobody: a box that
    // waits for a click would keep it from ever ending.
    const bool quitWhenShown = arguments.contains(QStringLiteral("--quit-when-shown"));
    QtPrompts interactive;
    UnattendedPrompts unattended;
    Prompts& prompts = quitWhenShown ? static_cast<Prompts&>(unattended) : interactive;
    app.setPrompts(&prompts);

    try {
        const std::optional<std::filesystem::path> stateFolder = SimulatorStateFolder(arguments);
        // The simulated sensor keeps preferences of its own, so that a
        // demonstration never overwrites a technician's adapter, mode or parameters.
        const bool simulator = stateFolder || arguments.contains(QStringLiteral("--simulator"));
        RealClock clock;
        std::unique_ptr<FtdiDriver> driver;
        if (simulator)
            driver = sim::MakeSimulatorDriver(clock, stateFolder);
        else
            driver = std::make_unique<LibFtdiDriver>(clock);
        QSettings settings(QStringLiteral("Korvendal"),
                           simulator ? QStringLiteral("KUVOT Simulator") : QStringLiteral("KUVOT"));

        MainWindow form1({*driver, clock, prompts, settings});
        form1.show();
        // For start-up measurements: leave as soon as the window is up.
        if (quitWhenShown)
            QTimer::singleShot(0, &app, &QCoreApplication::quit);
        app.exec();
    } catch (const std::exception& error) {
        prompts.showError(QString::fromLocal8Bit(error.what()));
        return 1;
    }
    return 0;
}
