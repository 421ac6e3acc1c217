// The yardstick for the manager's start-up: the manager's own form shown by a
// plain Qt Widgets program. It has the same generated form, pictures, fonts,
// colours and charts, so it pays what the toolkit needs to show this window,
// and it has none of the manager's logic: no preferences, no adapter, no log,
// no bindings and no names for screen readers. It leaves the way the manager
// does with --quit-when-shown, so both are measured to the same point.
#include "ui_MainWindow.h"
#include "window/form/ChartSetup.h"
#include "window/form/Resources.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    kuvot::LoadFormResources();
    QWidget window;
    Ui::MainWindow form;
    form.setupUi(&window);
    kuvot::ApplyFormLook(window);
    kuvot::SetupReferenceChart(*form.Chart1);
    kuvot::SetupMaximaChart(*form.Chart2);
    // The width the manager opens with outside administrator mode.
    window.setFixedSize(864, 761);

    window.show();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
