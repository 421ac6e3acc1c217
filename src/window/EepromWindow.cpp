/*
 * Builds the EEPROM service window as a top-level child of the main window, with digit-only edits
 * on its four spinners and its buttons bound to handlers. Each bound handler runs inside a handler
 * scope on the main window's pump, so that pump treats it as a running operation. The window
 * centres itself on its screen on the first show only. Chosen checks a spinner's typed value,
 * warns through the main window's prompts when it is out of range, and otherwise moves the spinner
 * to it.
 */
#include "window/EepromWindow.h"

#include "core/text/Fill.h"
#include "core/text/Prompts.h"
#include "core/text/Translate.h"
#include "ui_EepromWindow.h"
#include "window/MainWindow.h"
#include "window/form/Resources.h"
#include "window/form/UpDown.h"

#include <QCloseEvent>
#include <QRegularExpressionValidator>
#include <QScreen>

namespace kuvot {

namespace {

// Three digits: every cell and every byte, and nothing the person could not
// see whole in the narrow field.
const QRegularExpression kCellDigits(QStringLiteral("[0-9]{0,3}"));

// The scope lives for the lambda's body, so the main window's pump counts this window's operations
// like its own; main is captured by reference and must outlive the connection.
template <class Sender, class Signal>
void Bind(EepromWindow* window, MainWindow& main, Sender* sender, Signal signal, void (EepromWindow::*handler)())
{
    QObject::connect(sender, signal, window, [window, &main, handler] {
        EventPump::HandlerScope scope(main.pump());
        (window->*handler)();
    });
}

} // namespace

EepromWindow::EepromWindow(MainWindow& main) : QWidget(&main, Qt::Window), ui(std::make_unique<Ui::EepromWindow>()), main_(main)
{
    ui->setupUi(this);
    ApplyFormLook(*this);
    // A fixed dialog-like frame with the close box only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    // Locks the window at the size the form loaded with.
    setFixedSize(size());
    for (UpDown* spinner : {ui->udAdress, ui->udData, ui->udAdrStart, ui->udAdrEnd}) {
        QLineEdit* edit = spinner->associate();
        edit->setValidator(new QRegularExpressionValidator(kCellDigits, edit));
        // Arrows go on from a typed number.
        connect(edit, &QLineEdit::textEdited, spinner, [spinner](const QString& text) {
            bool number = false;
            const int value = text.toInt(&number);
            // Empty or out-of-range text leaves the position alone: with a range of 0 to 255, say,
            // typing 300 keeps the old position while 42 moves it.
            if (number && value >= spinner->minimum() && value <= spinner->maximum())
                spinner->setPosition(value);
        });
    }
    BindHandlers();
    RouteAccessiblePresses(*this, main_.pump());
}

EepromWindow::~EepromWindow() = default;

void EepromWindow::BindHandlers()
{
    Bind(this, main_, ui->bWrite, &QPushButton::clicked, &EepromWindow::bWriteClick);
    Bind(this, main_, ui->udAdrStart, &UpDown::clicked, &EepromWindow::udAdrStartClick);
    Bind(this, main_, ui->bRead, &QPushButton::clicked, &EepromWindow::bReadClick);
    Bind(this, main_, ui->bReadAll, &QPushButton::clicked, &EepromWindow::bReadAllClick);
}

std::vector<QWidget*> EepromWindow::DeviceCommands() const
{
    return {ui->bWrite, ui->bRead, ui->bReadAll};
}

void EepromWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Later shows keep wherever the window was moved to.
    if (centred_)
        return;
    centred_ = true;
    if (const QScreen* screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void EepromWindow::closeEvent(QCloseEvent* event)
{
    // The window shares the main window's link: a close asked for while an
    // operation of either window waits is held until it ends.
    if (main_.pump().handlerRunning()) {
        event->ignore();
        // The retry calls close() again and so passes through this same check anew.
        main_.pump().deliver("TForm2 close", [this] { close(); });
        return;
    }
    event->accept();
}

std::optional<int> EepromWindow::Chosen(UpDown& spinner)
{
    bool number = false;
    const int value = spinner.associate()->text().toInt(&number);
    if (!number || value < spinner.minimum() || value > spinner.maximum()) {
        main_.prompts().warn(Fill(T("FEHLER:\nDer eingetragene Wert ist falsch!\n\n(Bereich %d-%d)\n"),
                                  {spinner.minimum(), spinner.maximum()}));
        return std::nullopt;
    }
    // An accepted value also moves the spinner, so text such as "07" becomes position 7.
    spinner.setPosition(value);
    return value;
}

} // namespace kuvot
