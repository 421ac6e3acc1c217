#include "window/MainWindow.h"

#include "ui_MainWindow.h"

namespace kuvot {

void MainWindow::sbAbfrageClick()
{
    // Everything that would start another operation or change the
    // connection waits while the sensor is read continuously.
    const std::initializer_list<QWidget*> others = {
        ui->bbLevel,  ui->bbLevel0,   ui->bbLevel1, ui->bbKalPotis, ui->bbLoad, ui->bbSave, ui->bbUpdate,
        ui->bbConnect, ui->bbDisconnect, ui->gbVersion, ui->gbSetup, ui->gbRef,  ui->gbDongle, ui->bInfo,
        ui->bMess,    ui->bKal,       ui->gbMinTime};
    if (ui->sbAbfrage->isChecked()) {
        Timer1.start();
        SetEnabled({ui->bbRead, ui->bbSend}, false);
        SetEnabled(others, false);
        return;
    }
    Timer1.stop();
    ui->bbRead->setEnabled(true);
    ui->bbSend->setEnabled(state_.ReadDone);
    SetEnabled(others, true);
}

void MainWindow::Timer1Timer()
{
    Timer1.stop();
    ui->bbRead->setEnabled(true);
    bbReadClick();
    ui->bbRead->setEnabled(false);
}

} // namespace kuvot
