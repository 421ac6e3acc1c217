// The yardstick for the manager's start-up: a plain Qt Widgets program with a
// form of the same kind and size (118 ordinary widgets of the manager's
// classes and one chart view), built in code with the toolkit's defaults. It
// leaves the way the manager does with --quit-when-shown, so both are
// measured to the same point.
#include <QApplication>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

namespace {

// Places each new control in rows across the window, as a fixed layout does.
class Grid {
public:
    explicit Grid(QWidget& window) : window_(window) {}

    template <class Control, class... Args>
    Control* add(int width, int height, Args&&... args)
    {
        auto* control = new Control(std::forward<Args>(args)..., &window_);
        if (x_ + width > window_.width()) {
            x_ = 0;
            y_ += rowHeight_;
            rowHeight_ = 0;
        }
        control->setGeometry(x_, y_, width, height);
        x_ += width + 4;
        rowHeight_ = std::max(rowHeight_, height + 4);
        return control;
    }

private:
    QWidget& window_;
    int x_ = 0;
    int y_ = 0;
    int rowHeight_ = 0;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QWidget window;
    window.setFixedSize(864, 761);
    Grid grid(window);

    // The manager's form by class: its spinners count as their two arrow buttons and a frame.
    for (int i = 0; i < 15; ++i)
        grid.add<QGroupBox>(120, 24, QStringLiteral("Gruppe %1").arg(i));
    for (int i = 0; i < 32; ++i)
        grid.add<QLabel>(80, 16, QStringLiteral("Beschriftung %1").arg(i));
    for (int i = 0; i < 20; ++i)
        grid.add<QLineEdit>(49, 24, QString::number(i));
    for (int i = 0; i < 17; ++i)
        grid.add<QPushButton>(73, 25, QStringLiteral("Knopf %1").arg(i));
    for (int i = 0; i < 4; ++i)
        grid.add<QCheckBox>(97, 17, QStringLiteral("Auswahl %1").arg(i));
    for (int i = 0; i < 3; ++i)
        grid.add<QComboBox>(105, 24)->addItems({"Aus", "PNP", "NPN", "Push-Pull"});
    for (int i = 0; i < 17 + 6; ++i)
        grid.add<QToolButton>(20, 12)->setArrowType(i % 2 ? Qt::DownArrow : Qt::UpArrow);
    grid.add<QSlider>(41, 169, Qt::Vertical);
    grid.add<QPlainTextEdit>(345, 169);
    grid.add<QProgressBar>(601, 17);
    grid.add<QChartView>(241, 300);

    window.show();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
