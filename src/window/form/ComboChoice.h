#pragma once

class QWidget;

namespace kuvot {

// Call right after building a window from its form. The text field of an
// editable combo box lets a person type to find an item; what is typed may
// pick one of the items, but never adds one or stands for a value of its own,
// since the item's index is what goes to the sensor.
void KeepTypedTextToItems(QWidget& window);

} // namespace kuvot
