#pragma once

#include <QColor>

class QWidget;

namespace kuvot {

namespace StatusColor {
inline const QColor Green{0, 255, 0};
inline const QColor Red{255, 0, 0};
} // namespace StatusColor

// Status colours of the adapter selector and the adapter group.
void SetBackground(QWidget& widget, const QColor& color);
// Back to the system's button-face colour.
void ResetBackground(QWidget& widget);
QColor Background(const QWidget& widget);

} // namespace kuvot
