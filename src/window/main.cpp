#include "core/device/ManagerVersion.h"
#include "core/link/LibFtdiDriver.h"
#include "core/sim/SimulatorSetup.h"
#include "core/text/Language.h"
#include "window/MainWindow.h"
#include "window/app/ManagerApplication.h"
#include "window/app/ManagerCommandLine.h"
#include "window/app/QtPrompts.h"
#include "window/app/UnattendedPrompts.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <exception>

using namespace kuvot;

namespace {

// Help, version and a refused line: answered on the terminal, and the program ends.
int Answer(const ManagerCommandLine& line)
{
    switch (line.action) {
    case ManagerCommandLine::Action::ShowHelp:
        std::fputs(ManagerUsage().toLocal8Bit().constData(), stdout);
        return 0;
    case ManagerCommandLine::Action::ShowVersion:
        std::printf("kuvot-manager %s\n", kManagerVersion);
        return 0;
    default:
        std::fprintf(stderr, "kuvot-manager: %s\n\n%s", line.problem.toLocal8Bit().constData(),
                     ManagerUsage().toLocal8Bit().constData());
        return 2;
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Read before the window's application object exists: help, version and a
    // wrong line need no display, and leave no window or preferences behind.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const ManagerCommandLine line = ParseManagerCommandLine(arguments);
    if (line.action != ManagerCommandLine::Action::Start) {
        // The catalogue needs an application object; a plain one needs no
        // display. Read again, the line's problem is in the user's language.
        int coreArgc = 1;
        QCoreApplication core(coreArgc, argv);
        SelectUserLanguage(arguments);
        return Answer(ParseManagerCommandLine(arguments));
    }

    // The options are the manager's alone: the toolkit sees none of them.
    int toolkitArgc = 1;
    ManagerApplication app(toolkitArgc, argv);
    // A file-size limit makes a logger write fail (and the record be taken
    // back) instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication::setStyle(QStringLiteral("Fusion"));
    SelectUserLanguage(arguments);
    // Told to quit once shown, the program is watched by nobody: a box that
    // waits for a click would keep it from ever ending.
    QtPrompts interactive;
    UnattendedPrompts unattended;
    Prompts& prompts = line.quitWhenShown ? static_cast<Prompts&>(unattended) : interactive;
    app.setPrompts(&prompts);

    try {
        // The simulated sensor keeps preferences of its own, so that a
        // demonstration never overwrites a technician's adapter, mode or parameters.
        RealClock clock;
        std::unique_ptr<FtdiDriver> driver;
        if (line.simulator)
            driver = sim::MakeSimulatorDriver(clock, line.simulatorState);
        else
            driver = std::make_unique<LibFtdiDriver>(clock);
        QSettings settings(QStringLiteral("Korvendal"),
                           line.simulator ? QStringLiteral("KUVOT Simulator") : QStringLiteral("KUVOT"));

        MainWindow mainWindow({*driver, clock, prompts, settings});
        mainWindow.show();
        // For start-up measurements: leave as soon as the window is up.
        if (line.quitWhenShown)
            QTimer::singleShot(0, &app, &QCoreApplication::quit);
        app.exec();
    } catch (const std::exception& error) {
        prompts.showError(QString::fromLocal8Bit(error.what()));
        return 1;
    }
    return 0;
}
