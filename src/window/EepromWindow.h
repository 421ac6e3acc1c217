#pragma once

#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

namespace Ui {
class EepromWindow;
}

namespace kuvot {

class MainWindow;
class UpDown;

// The EEPROM service window: made on first use, shown modeless by a log
// command. It shares the main window's link, state and log, and its handlers
// hold the main window's timer ticks and close requests like the main
// window's own.
class EepromWindow : public QWidget {
    Q_OBJECT

public:
    explicit EepromWindow(MainWindow& main);
    ~EepromWindow() override;

    Ui::EepromWindow& form() { return *ui; }
    // The buttons that talk to the sensor.
    std::vector<QWidget*> DeviceCommands() const;

    void bWriteClick();
    void udAdrStartClick();
    void bReadClick();
    void bReadAllClick();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BindHandlers();
    // The spinner's number as its edit shows it, arrows or typing; a text
    // that is not a number in the spinner's range is reported and gives none.
    std::optional<int> Chosen(UpDown& spinner);

    std::unique_ptr<Ui::EepromWindow> ui;
    MainWindow& main_;
    bool centred_ = false;
};

} // namespace kuvot
