/*
 * Writes the whole parameter image to the sensor cell by cell, then reads it back to check that
 * the sensor answers, for up to kSendPasses passes. It shares the flags QuietRead, SkipDecode and
 * ReadDone with bbReadClick. The flags must therefore be set before each read, and ReadDone must
 * be checked right after it.
 */
#include "shell/Formmain.h"

#include "link/Exchange.h"
#include "shell/Fill.h"
#include "shell/Prompts.h"
#include "shell/Translate.h"
#include "ui_Formmain.h"

namespace kuvot {

namespace {
constexpr int kSendPasses = 3;
// The sensor stores the 24 cells in its EEPROM before it answers again.
constexpr int kAfterWritesMs = 450;
} // namespace

void TForm1::bbSendClick()
{
    if (state_.WarningsEnabled
        && !services_.prompts.askYesNo(T("ACHTUNG:\nSollen alle Einstellungen übertragen werden ?\n")))
        return;
    EnsureLinkOpen();

    bool done = false;
    int attempts = 0;
    while (!done && attempts < kSendPasses) {
        const FtHandle handle = state_.LinkHandle;
        // With no open link, the pass counts as failed and nothing is sent.
        if (handle == 0) {
            ++attempts;
            continue;
        }
        log_.clear();
        log_.append(T("Übertrage die Einstellungen..."));
        ui->bbSend->setEnabled(false);
        // Cells run from 0 to kDeviceImageSize - 1, so the bar is exactly full on the last cell.
        ui->pbAktiv->setMaximum(static_cast<int>(kDeviceImageSize) - 1);
        ui->pbAktiv->setVisible(true);
        set_var();
        for (std::uint8_t cell = 0; cell < kDeviceImageSize; ++cell) {
            SendFrame(link_, handle, MakeCellWrite(cell, state_.DeviceImage[cell]), state_.AnswerBuffer.data());
            ui->pbAktiv->setValue(cell);
        }
        // A read before this pause would meet a sensor still busy storing the cells.
        services_.clock.pause(kAfterWritesMs);
        log_.append(T("Prüfe die Übertragung..."));

        // The read-back only has to answer validly; it changes nothing shown.
        state_.QuietRead = true;
        state_.SkipDecode = true;
        bbReadClick();
        if (state_.ReadDone) {
            done = true;
            if (state_.DebugTrace) {
                log_.clear();
                for (std::size_t i = 0; i < kDeviceImageSize; ++i)
                    log_.append(Fill(QStringLiteral("Send:%d - Read:%d"),
                                     {state_.DeviceImage[i], state_.AnswerBuffer[i]}));
            }
        } else {
            ++attempts;
        }
    }

    // ReadDone is checked first, so a failed read-back reports a read error. Success needs both a
    // valid read-back and fewer than kSendPasses failed passes.
    if (!state_.ReadDone) {
        log_.append(T("Fehler beim Auslesen der Einstellungen!"));
    } else if (attempts >= kSendPasses) {
        log_.append(T("Fehler beim Übertragen der Einstellungen!"));
    } else {
        log_.append(T("Die Einstellungen wurden übertragen!"));
        // A second, quiet read follows the success message; unlike the check, this code does not
        // set SkipDecode before it.
        state_.QuietRead = true;
        bbReadClick();
    }
    // Reached on every path after the question, so the bar is hidden and the button re-enabled
    // whatever the outcome.
    ui->pbAktiv->setVisible(false);
    ui->bbSend->setEnabled(true);
}

} // namespace kuvot
