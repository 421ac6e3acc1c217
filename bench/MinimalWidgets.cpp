// The yardstick for the manager's start-up: the least a Qt Widgets program
// of the same Qt does to show a window. It leaves the way the manager does
// with --quit-when-shown, so both are measured to the same point.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(864, 761);
    window.show();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
