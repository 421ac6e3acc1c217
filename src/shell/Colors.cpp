#include "shell/Colors.h"

#include <QApplication>
#include <QWidget>

namespace kuvot {

void SetBackground(QWidget& widget, const QColor& color)
{
    QPalette palette = widget.palette();
    // Group boxes paint Window, drop-down lists Button or Base: colour them all.
    for (auto role : {QPalette::Window, QPalette::Button, QPalette::Base})
        palette.setColor(role, color);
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
