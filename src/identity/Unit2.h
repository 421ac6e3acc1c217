#pragma once

#include "shell/ManagerState.h"

#include <QWidget>

namespace kuvot {

// The EEPROM service window: created hidden at start, shown by a log command.
class TForm2 : public QWidget {
    Q_OBJECT

public:
    explicit TForm2(ManagerState& state, QWidget* parent = nullptr);

private:
    ManagerState& state_;
};

} // namespace kuvot
