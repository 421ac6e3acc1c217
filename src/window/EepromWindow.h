#pragma once

#include <QWidget>

#include <memory>
#include <optional>

namespace Ui {
class TForm2;
}

namespace kuvot {

class TForm1;
class UpDown;

// The EEPROM service window: made on first use, shown modeless by a log
// command. It shares the main window's link, state and log, and its handlers
// hold the main window's timer ticks and close requests like the main
// window's own.
class TForm2 : public QWidget {
    Q_OBJECT

public:
    explicit TForm2(TForm1& main);
    ~TForm2() override;

    Ui::TForm2& form() { return *ui; }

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

    std::unique_ptr<Ui::TForm2> ui;
    TForm1& main_;
    bool centred_ = false;
};

} // namespace kuvot
