/*
 * Connects to and disconnects from the sensor and shows its identity. A connect puts the sensor
 * into setup mode and asks for its identity. Only when a full, valid answer arrives does it enable
 * the device controls, then run a quiet read-all and a version check with pauses between them. A
 * disconnect puts the sensor back into operating mode and disables the controls that need a
 * connection. ShowIdentity is shared with the read-all and the version check.
 */
#include "window/MainWindow.h"

#include "core/device/ConnectExchange.h"
#include "core/device/IdentityTexts.h"
#include "core/text/Fill.h"
#include "core/text/Translate.h"
#include "ui_MainWindow.h"
#include "window/form/Colors.h"

namespace kuvot {

void MainWindow::bbConnectClick()
{
    EnsureLinkOpen();
    const FtHandle handle = state_.LinkHandle;
    // A zero handle means EnsureLinkOpen opened no adapter; nothing is logged in that case.
    if (handle == 0)
        return;

    setEnabled(false);
    EnterSetupMode(link_, handle);
    setEnabled(true);

    std::array<std::uint8_t, AnswerLength::Identity> answer{};
    const ExchangeResult result = IdentifyExchange(link_, handle, answer.data());
    // An answer shorter than an identity answer is reported as failure (1). A full answer that
    // fails its check is reported as failure (2).
    if (result.received != AnswerLength::Identity) {
        log_.append(T("NICHT verbunden(1) !"));
        return;
    }
    if (state_.DebugTrace) {
        log_.clear();
        for (int i = 0; i < AnswerLength::Identity - 1; ++i)
            log_.append(Fill(QStringLiteral("#%d -> 0x%02X (%d)"), {i, answer[i], answer[i]}));
    }
    if (!result.ok()) {
        log_.append(T("NICHT verbunden(2) !"));
        return;
    }

    // Byte 0 is the firmware version, bytes 1 and 2 the hardware id with the high byte first, and
    // byte 3 the required version, as passed to ShowIdentity. For example, bytes 0x01 and 0x2C
    // give id 300.
    const auto hardwareId = HighFirst(&answer[1]);
    log_.append(Fill(T("Mit Gerät verbunden. ID: %d"), {hardwareId}));
    if (state_.AdminMode)
        ShowIdEntry(hardwareId);
    ShowIdentity(answer[0], hardwareId, answer[3]);
    SetEnabled({ui->bbSendID, ui->bbRead, ui->sbAbfrage, ui->bbUpdate, ui->bbConnect, ui->bbDisconnect,
                ui->bbReadVersion, ui->bbLevel, ui->bbLevel0, ui->bbLevel1, ui->bbKalPotis, ui->bInfo, ui->bMess,
                ui->bKal},
               true);

    services_.clock.pause(kBetweenConnectStepsMs);
    // Set right before the read, so only that read is quiet.
    state_.QuietRead = true;
    bbReadClick();
    services_.clock.pause(kBetweenConnectStepsMs);
    bbReadVersionClick();
}

void MainWindow::bbDisconnectClick()
{
    EnsureLinkOpen();
    if (state_.LinkHandle == 0)
        return;
    setEnabled(false);
    EnterOperatingMode(link_, state_.LinkHandle);
    ResetBackground(*ui->gbDongle);
    log_.append(T("Verbindung getrennt, Gerät im Betriebsmodus !"));
    SetEnabled({ui->bbRead, ui->sbAbfrage, ui->bbReadVersion, ui->bbSend, ui->bbSendID, ui->bbLevel, ui->bbLevel0,
                ui->bbLevel1, ui->bbKalPotis, ui->bInfo, ui->bMess, ui->bKal},
               false);
    setEnabled(true);
}

void MainWindow::ShowIdentity(std::uint8_t firmware, std::uint16_t hardwareId, std::uint8_t required)
{
    ui->lblVersion->setText(FirmwareVersionText(firmware));
    ui->lblWVer->setText(RequiredVersionText(required));
    ui->lblHWID->setText(HardwareIdText(hardwareId));
    ui->edID->setText(HardwareIdText(hardwareId));
    // With strip-edge control the switching levels and references do not apply.
    const bool levelsApply = !ui->cbBKR->isChecked();
    for (QWidget* group :
         std::initializer_list<QWidget*>{ui->gbMinTime, ui->gbLevel, ui->gbLevelDyn, ui->gbRef, ui->cbZyklenDynamic})
        group->setVisible(levelsApply);
}

} // namespace kuvot
