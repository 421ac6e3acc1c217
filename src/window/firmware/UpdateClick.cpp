/*
 * Flashes a firmware hex file into the sensor. bbUpdateClick asks first, disables the window and
 * restores the labels afterwards. UpdateFirmware checks the file name and contents while the
 * sensor still runs its program, switches it into update mode, closes the adapter and waits. It
 * then hands the run to ProgramHexFile with a WindowSink that shows progress in the bar and the
 * update label. Last, it reopens the adapter at the sensor's baud rate.
 */
#include "window/MainWindow.h"

#include "core/firmware/BootloaderProgram.h"
#include "core/firmware/FirmwareFileName.h"
#include "core/firmware/FirmwareImage.h"
#include "core/firmware/UpdateMode.h"
#include "core/text/ActionQuestions.h"
#include "core/text/Fill.h"
#include "core/text/Translate.h"
#include "ui_MainWindow.h"
#include "window/form/Colors.h"

namespace kuvot {

namespace {
const QColor kLime{0, 255, 0};
const QColor kYellow{255, 255, 0};

// Only the Highlight role changes, which is the colour the bar's filled part uses.
void SetBarColour(QProgressBar& bar, const QColor& colour)
{
    QPalette palette = bar.palette();
    palette.setColor(QPalette::Highlight, colour);
    bar.setPalette(palette);
}

// The programming run as the main window shows it.
class WindowSink final : public BootloaderSink {
public:
    WindowSink(Ui::MainWindow& ui, MessageLog& log, Prompts& prompts, EventPump& pump)
        : ui_(ui), log_(log), prompts_(prompts), pump_(pump)
    {
    }

    void append(const QString& line) override { log_.append(line); }
    void clear() override { log_.clear(); }
    void beep(Prompts::Beep kind) override { prompts_.beep(kind); }
    // The bar is red while blocks are written; blocksDone sets it back to blue.
    void blocksStarting(unsigned count) override
    {
        ui_.pbAktiv->setMaximum(static_cast<int>(count));
        ui_.pbAktiv->setVisible(true);
        SetBarColour(*ui_.pbAktiv, Qt::red);
    }
    // Events are pumped for each block, so the bar and label repaint during the run. The label is
    // lime on odd indices and yellow on even ones: block 3 lime, block 4 yellow.
    void blockNext(unsigned index) override
    {
        ui_.pbAktiv->setValue(static_cast<int>(index));
        pump_.letPendingEventsRun();
        SetBackground(*ui_.lblUpdate, index % 2 == 1 ? kLime : kYellow);
    }
    void blocksDone(bool succeeded) override
    {
        // The sensor runs its new program now and must be connected again.
        if (succeeded)
            ResetBackground(*ui_.gbDongle);
        // The bar is hidden whether or not the run succeeded.
        ui_.pbAktiv->setVisible(false);
        SetBarColour(*ui_.pbAktiv, Qt::blue);
    }

private:
    // References only: the sink lives on UpdateFirmware's stack for the length of ProgramHexFile.
    Ui::MainWindow& ui_;
    MessageLog& log_;
    Prompts& prompts_;
    EventPump& pump_;
};
} // namespace

void MainWindow::bbUpdateClick()
{
    if (state_.WarningsEnabled
        && !services_.prompts.askYesNo(T(ActionQuestion::Update)))
        return;
    ui->bbUpdate->setEnabled(false);
    setEnabled(false);
    UpdateFirmware();
    // Restored after every return from UpdateFirmware, early ones included.
    ui->lblUpdate->setVisible(false);
    ui->Image3->setVisible(true);
    ui->bbUpdate->setEnabled(true);
    ResetBackground(*ui->Memo1);
    setEnabled(true);
}

void MainWindow::UpdateFirmware()
{
    const QString path = services_.prompts.openFileName(QStringLiteral("code (*.hex)"), QString());
    if (path.isEmpty())
        return;
    log_.append(path);
    if (!IsFirmwareFileName(path)) {
        log_.clear();
        log_.append(T("Fehler: Falsche Datei!!!"));
        log_.append(FirmwareFileNameRule());
        return;
    }
    // A file that cannot be flashed must not leave the sensor waiting in its
    // bootloader with nothing to program: it is checked while the sensor
    // still runs its program.
    if (const QString problem = CheckFirmwareFile(path); !problem.isEmpty()) {
        log_.append(problem);
        return;
    }
    EnsureLinkOpen();
    if (state_.LinkHandle == 0)
        return;

    ui->lblUpdate->setVisible(true);
    ui->Image3->setVisible(false);
    log_.append(T("-> schalte Gerät in den Updatemodus !"));
    const std::uint8_t* const buffer = state_.AnswerBuffer.data();
    const int received = EnterUpdateMode(link_, state_.LinkHandle, state_.AnswerBuffer);
    // A negative count means update mode was not entered; the adapter stays open, and the caller
    // restores the labels.
    if (received < 0)
        return;
    if (state_.DebugTrace) {
        log_.clear();
        // The second value tells whether an answer byte came at all: without
        // one the buffer still holds the echo.
        log_.append(Fill(QStringLiteral("Read: %d, %d"), {buffer[0], received}));
    }
    // ProgramHexFile is given the port id, not this handle.
    link_.CloseAdapter(state_.LinkHandle);
    log_.append(T("Updatemodus eingeschaltet!"));
    services_.clock.pause(kIntoBootloaderMs);

    SetEnabled({ui->bbRead, ui->bbReadVersion, ui->sbAbfrage, ui->bbSend, ui->bbSendID, ui->bbUpdate}, false);
    SetBackground(*ui->Memo1, kYellow);
    WindowSink sink(*ui, log_, services_.prompts, pump_);
    ProgramHexFile(link_, state_.PortId, path, sink);
    // Reopened whatever came of the programming run.
    state_.LinkHandle = link_.OpenAdapter(state_.PortId, kSensorBaud);
}

} // namespace kuvot
