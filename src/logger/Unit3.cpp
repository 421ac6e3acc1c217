/*
 * Constructs the logger dialog, keeping a reference to the shared state.
 */
#include "logger/Unit3.h"

namespace kuvot {

TForm3::TForm3(ManagerState& state, QWidget* parent) : QDialog(parent), state_(state)
{
    setObjectName(QStringLiteral("TForm3"));
}

} // namespace kuvot
