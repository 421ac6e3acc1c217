/*
 * Writes the form's settings to the sensor and checks them by reading back. Through its hooks,
 * SendAllExchange drives the progress bar, takes the form into the image at the start of a pass,
 * and uses a quiet, non-decoding read as its check. The final message looks first at whether the
 * read-back succeeded, then at the exchange outcome.
 */
#include "window/MainWindow.h"

#include "core/device/SendAllExchange.h"
#include "core/text/ActionQuestions.h"
#include "core/text/Fill.h"
#include "core/text/Prompts.h"
#include "core/text/Translate.h"
#include "ui_MainWindow.h"

namespace kuvot {

void MainWindow::bbSendClick()
{
    if (state_.WarningsEnabled
        && !services_.prompts.askYesNo(T(ActionQuestion::SendAll)))
        return;
    EnsureLinkOpen();

    SendAllHooks hooks;
    hooks.passStart = [this] {
        log_.clear();
        log_.append(T("Übertrage die Einstellungen..."));
        ui->bbSend->setEnabled(false);
        // Cells are counted from 0, so the maximum is the last index; a 64-byte image gives 63.
        ui->pbAktiv->setMaximum(static_cast<int>(kDeviceImageSize) - 1);
        ui->pbAktiv->setVisible(true);
        // The image is taken from the form at each pass start, so it holds the current edits.
        set_var();
    };
    hooks.cellSent = [this](int cell) { ui->pbAktiv->setValue(cell); };
    hooks.afterWrites = [this] { log_.append(T("Prüfe die Übertragung...")); };
    hooks.readBack = [this] {
        // The read-back only has to answer validly; it changes nothing shown.
        state_.QuietRead = true;
        // SkipDecode keeps the read-back answer from overwriting the form and image; the
        // valid-block hook clears both flags again.
        state_.SkipDecode = true;
        bbReadClick();
        if (state_.ReadDone && state_.DebugTrace) {
            log_.clear();
            for (std::size_t i = 0; i < kDeviceImageSize; ++i)
                log_.append(
                    Fill(QStringLiteral("Send:%d - Read:%d"), {state_.DeviceImage[i], state_.AnswerBuffer[i]}));
        }
        return state_.ReadDone;
    };
    const SendAllOutcome outcome =
        SendAllExchange(link_, [this] { return state_.LinkHandle; }, state_.DeviceImage, state_.AnswerBuffer, hooks);

    if (!state_.ReadDone) {
        log_.append(T("Fehler beim Auslesen der Einstellungen!"));
    } else if (!outcome.done) {
        log_.append(T("Fehler beim Übertragen der Einstellungen!"));
    } else {
        log_.append(T("Die Einstellungen wurden übertragen!"));
        state_.QuietRead = true;
        // A final quiet read, this time decoded, shows what the sensor now holds.
        bbReadClick();
    }
    ui->pbAktiv->setVisible(false);
    ui->bbSend->setEnabled(true);
}

} // namespace kuvot
