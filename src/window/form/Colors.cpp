#include "window/form/Colors.h"

#include <QApplication>
#include <QGroupBox>
#include <QWidget>

namespace kuvot {

void SetBackground(QWidget& widget, const QColor& color)
{
    QPalette palette = widget.palette();
    // A group box paints Window alone; its Button and Base would reach the
    // buttons and fields inside it. Drop-down lists paint Button or Base.
    palette.setColor(QPalette::Window, color);
    if (!qobject_cast<QGroupBox*>(&widget)) {
        palette.setColor(QPalette::Button, color);
        palette.setColor(QPalette::Base, color);
    }
    widget.setAutoFillBackground(true);
    widget.setPalette(palette);
}

void ResetBackground(QWidget& widget)
{
    widget.setPalette(QApplication::palette(&widget));
    widget.setAutoFillBackground(false);
}

QColor Background(const QWidget& widget)
{
    return widget.palette().color(QPalette::Window);
}

} // namespace kuvot
