/*
 * Lists the adapters the link finds and fills the port combo box with their ids. It then selects
 * the first one, or disables every device control when none is found.
 */
#include "window/MainWindow.h"

#include "core/text/Fill.h"
#include "core/text/Translate.h"
#include "ui_MainWindow.h"

namespace kuvot {

namespace {
// Upper bound on how many adapters EnumerateAdapters is asked to report.
constexpr int kSearchLimit = 50;
} // namespace

void MainWindow::bbSearchComClick()
{
    CloseLink();
    std::vector<AdapterEntry> adapters;
    const int found = link_.EnumerateAdapters(kSearchLimit, adapters);

    log_.append(T("------ Suche Ports ------"));
    log_.append(Fill(T("%d Ports gefunden:"), {found}));
    ui->cbCom->clear();
    for (int i = 0; i < found; ++i) {
        const QString id = QString::number(adapters[i].portId);
        log_.append(Fill(T("%d. port-ID: %lu"), {i + 1, adapters[i].portId}));
        ui->cbCom->addItem(id);
    }
    log_.append(QString(35, QLatin1Char('-')));
    // The driver's problem text is shown only when nothing was found and the driver has one to
    // report.
    if (const std::string problem = services_.driver.lastProblem(); found == 0 && !problem.empty())
        log_.append(T(QString::fromStdString(problem)));

    if (ui->cbCom->count() == 0) {
        SetEnabled({ui->bbRead, ui->sbAbfrage, ui->bbSend, ui->bbSendID, ui->bbUpdate, ui->bbConnect,
                    ui->bbDisconnect, ui->bbReadVersion, ui->bbLevel, ui->bbLevel0, ui->bbLevel1, ui->bbKalPotis,
                    ui->bInfo, ui->bMess, ui->bKal},
                   false);
        return;
    }
    ui->cbCom->setCurrentIndex(0);
    // Called directly so that PortId is taken from the first entry. Only Update and Connect become
    // available; the rest wait for a successful connect.
    cbComChange();
    SetEnabled({ui->bbUpdate, ui->bbConnect}, true);
}

void MainWindow::cbComChange()
{
    CloseLink();
    if (ui->cbCom->currentIndex() < 0)
        return;
    // The combo text is the decimal port id added in the search loop; toULong turns it back into a
    // number.
    state_.PortId = static_cast<kuvot::PortId>(ui->cbCom->currentText().toULong());
}

} // namespace kuvot
