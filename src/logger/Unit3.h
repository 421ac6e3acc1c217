#pragma once

#include "shell/ManagerState.h"

#include <QDialog>

namespace kuvot {

// The data logger window: created hidden at start, shown modally.
class TForm3 : public QDialog {
    Q_OBJECT

public:
    explicit TForm3(ManagerState& state, QWidget* parent = nullptr);

private:
    ManagerState& state_;
};

} // namespace kuvot
