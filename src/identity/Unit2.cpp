/*
 * Constructs the service window: a top-level window sharing the program state.
 */
#include "identity/Unit2.h"

namespace kuvot {

TForm2::TForm2(ManagerState& state, QWidget* parent) : QWidget(parent, Qt::Window), state_(state)
{
    setObjectName(QStringLiteral("TForm2"));
}

} // namespace kuvot
