/*
 * Walks every descendant widget of the window once and maps each non-empty object name to its
 * widget.
 */
#include "window/form/Controls.h"

#include <QWidget>

namespace kuvot {

QHash<QString, QWidget*> ControlsByName(const QWidget& window)
{
    QHash<QString, QWidget*> controls;
    for (QWidget* control : window.findChildren<QWidget*>())
        if (!control->objectName().isEmpty())
            controls.insert(control->objectName(), control);
    return controls;
}

} // namespace kuvot
