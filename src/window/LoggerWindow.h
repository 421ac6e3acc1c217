#pragma once

#include "core/logger/LoggerRecords.h"
#include "window/app/ManagerState.h"

#include <QDialog>
#include <QTimer>

#include <memory>

namespace Ui {
class LoggerWindow;
}

namespace kuvot {

class MainWindow;

// The data logger window: made on first use, shown modally from the
// main window. It samples through the main window's read-all and records
// whenever the temperature moved as chosen or the output switched.
class LoggerWindow : public QDialog {
    Q_OBJECT

public:
    explicit LoggerWindow(MainWindow& mainWindow);
    ~LoggerWindow() override;

    Ui::LoggerWindow& form() { return *ui; }
    QTimer& timer1() { return Timer1; }

    void FormCreate();
    void FormShow();
    void FormClose();
    void bbStartClick();
    void bbStopClick();
    void Timer1Timer();

protected:
    void showEvent(QShowEvent* event) override;
    // Every way of closing a dialog ends here.
    void done(int result) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    LoggerFormat Format() const;
    StoreRule Rule() const;
    int TimerEntry() const;
    bool Recording() const;
    void Append(const std::string& bytes);

    std::unique_ptr<Ui::LoggerWindow> ui;
    MainWindow& main_;
    ManagerState& state_;
    QTimer Timer1;

    // Kept between ticks and openings for the life of the process.
    std::uint16_t LastAdcTemp = 0;
    bool LastQ = false;
    int RecordCount = 0;
    // A file that cannot be written is named once per start, not on every record.
    bool writeProblemShown_ = false;
};

} // namespace kuvot
