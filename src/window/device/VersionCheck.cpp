/*
 * Asks the sensor for its firmware and required version and shows them. The labels are marked
 * unknown when the answer is short or fails its checksum. The answer uses the identity layout: a
 * firmware byte, the hardware id with the high byte first, then the required version byte.
 */
#include "window/MainWindow.h"

#include "core/device/ConnectExchange.h"
#include "core/device/IdentityTexts.h"
#include "core/text/Prompts.h"
#include "core/text/Translate.h"
#include "ui_MainWindow.h"

namespace kuvot {

void MainWindow::bbReadVersionClick()
{
    ui->bbReadVersion->setEnabled(false);
    pump_.letPendingEventsRun();
    EnsureLinkOpen();
    const FtHandle handle = state_.LinkHandle;
    if (handle == 0)
        return;

    std::uint8_t* const answer = state_.AnswerBuffer.data();
    const ExchangeResult result = VersionExchange(link_, handle, answer);
    // A short answer leaves the hardware id label as it was; a bad checksum marks that label
    // unknown too.
    if (result.status == AnswerStatus::Short) {
        log_.append(DashLine());
        log_.append(T("Keine oder falsche Antwort vom Gerät !!!"));
        ui->lblVersion->setText(kUnknownVersion);
        ui->lblWVer->setText(kUnknownVersion);
    } else if (result.status == AnswerStatus::BadChecksum) {
        log_.append(DashLine());
        log_.append(T("FEHLER IN DER DATENÜBERTRAGUNG !!!"));
        ui->lblVersion->setText(kUnknownVersion);
        ui->lblHWID->setText(kUnknownHardware);
        ui->lblWVer->setText(kUnknownVersion);
        services_.prompts.beep(Prompts::Beep::Exclamation);
    } else {
        ShowIdentity(answer[0], HighFirst(answer + 1), answer[3]);
        for (const QString& line : VersionCheckLines(answer[0], answer[3]))
            log_.append(line);
    }
    ui->bbReadVersion->setEnabled(true);
}

} // namespace kuvot
