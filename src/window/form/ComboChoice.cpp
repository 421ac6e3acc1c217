#include "window/form/ComboChoice.h"

#include <QComboBox>
#include <QLineEdit>

namespace kuvot {

void KeepTypedTextToItems(QWidget& window)
{
    for (QComboBox* box : window.findChildren<QComboBox*>()) {
        if (!box->isEditable())
            continue;
        box->setInsertPolicy(QComboBox::NoInsert);
        // Enter has picked a matching item by now; text that matched none
        // gives way to the item that is still chosen.
        QObject::connect(box->lineEdit(), &QLineEdit::editingFinished, box,
                         [box] { box->setEditText(box->itemText(box->currentIndex())); });
    }
}

} // namespace kuvot
