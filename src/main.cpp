#include "identity/Unit2.h"
#include "link/LibFtdiDriver.h"
#include "logger/Unit3.h"
#include "shell/Formmain.h"
#include "shell/ManagerApplication.h"
#include "shell/QtPrompts.h"
#include "shell/UnattendedPrompts.h"
#include "sim/SimulatorSetup.h"

#include <QSettings>
#include <QTimer>

#include <exception>

using namespace kuvot;

int main(int argc, char** argv)
{
    ManagerApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    const QStringList arguments = QCoreApplication::arguments();
    // Told to quit once shown, the program is watched by nobody: a box that
    // waits for a click would keep it from ever ending.
    const bool quitWhenShown = arguments.contains(QStringLiteral("--quit-when-shown"));
    QtPrompts interactive;
    UnattendedPrompts unattended;
    Prompts& prompts = quitWhenShown ? static_cast<Prompts&>(unattended) : interactive;
    app.setPrompts(&prompts);

    // The simulated sensor keeps preferences of its own, so that a demonstration
    // never overwrites a technician's adapter, mode or parameters.
    const bool simulator = arguments.contains(QStringLiteral("--simulator"));
    try {
        RealClock clock;
        std::unique_ptr<FtdiDriver> driver;
        if (simulator)
            driver = sim::MakeSimulatorDriver(clock);
        else
            driver = std::make_unique<LibFtdiDriver>(clock);
        QSettings settings(QStringLiteral("Korvendal"),
                           simulator ? QStringLiteral("KUVOT Simulator") : QStringLiteral("KUVOT"));

        TForm1 form1({*driver, clock, prompts, settings});
        TForm2 form2(form1.state(), &form1);
        TForm3 form3(form1.state(), &form1);
        form1.show();
        // For start-up measurements: leave as soon as the window is up.
        if (quitWhenShown)
            QTimer::singleShot(0, &app, &QCoreApplication::quit);
        app.exec();
    } catch (const std::exception& error) {
        prompts.showError(QString::fromLocal8Bit(error.what()));
    }
    return 0;
}
