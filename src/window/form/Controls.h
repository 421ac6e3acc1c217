#pragma once

#include <QHash>
#include <QString>

class QWidget;

namespace kuvot {

// The window's controls by object name, from one walk of the window: the
// tables that give controls their look, pictures and spoken names would
// otherwise walk it once for every name.
QHash<QString, QWidget*> ControlsByName(const QWidget& window);

} // namespace kuvot
