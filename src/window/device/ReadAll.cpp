/*
 * Reads every value the sensor holds and shows it. bbReadClick runs the exchange with three hooks:
 * one traces the raw bytes; one marks the dongle green, decodes unless SkipDecode is set and
 * clears the one-run modifiers; one enables the button again. On failure, ReadAllFailed reports
 * the error, clears the modifiers and stops polling. DecodeReadAll copies the image, fills the
 * form, charts and info labels, and logs unless QuietRead is set.
 */
#include "window/MainWindow.h"

#include "core/device/IdentityTexts.h"
#include "core/device/InfoPanel.h"
#include "core/device/MeasurementBlock.h"
#include "core/device/ReadAllExchange.h"
#include "core/text/Fill.h"
#include "core/text/Prompts.h"
#include "core/text/Translate.h"
#include "ui_MainWindow.h"
#include "window/form/Colors.h"

#include <algorithm>

namespace kuvot {

void MainWindow::bbReadClick()
{
    ui->bbRead->setEnabled(false);
    // ReadDone stays false unless the valid-block hook runs. The send and the polling release both
    // check it.
    state_.ReadDone = false;
    pump_.letPendingEventsRun();
    EnsureLinkOpen();

    const std::uint8_t* const answer = state_.AnswerBuffer.data();
    ReadAllHooks hooks;
    // The hooks capture locals by reference; they are used only inside ReadAllExchange below.
    hooks.fullAnswer = [&] {
        if (state_.DebugTrace)
            for (int i = 0; i < AnswerLength::ReadAll - 1; ++i)
                log_.append(Fill(QStringLiteral("Adr:%d -> 0x%02X (%d)"), {i, answer[i], answer[i]}));
    };
    hooks.validBlock = [&] {
        SetBackground(*ui->gbDongle, StatusColor::Green);
        if (!state_.SkipDecode)
            DecodeReadAll();
        state_.QuietRead = false;
        state_.ReadDone = true;
        state_.SkipDecode = false;
    };
    hooks.attemptEnd = [&] { ui->bbRead->setEnabled(true); };

    if (ReadAllExchange(link_, state_.LinkHandle, state_.AnswerBuffer, hooks)) {
        // Polling restarts its timer only after a successful read; Timer1Timer stops it again
        // before each read.
        if (ui->sbAbfrage->isChecked())
            Timer1.start();
        return;
    }
    ReadAllFailed();
}

void MainWindow::ReadAllFailed()
{
    log_.append(DashLine());
    log_.append(T("Keine oder falsche Antwort vom Gerät !!!"));
    log_.append(T("Möglicherweise falsche Version"));
    ui->lblVersion->setText(kUnknownVersion);
    ui->lblHWID->setText(kUnknownHardware);
    services_.prompts.beep(Prompts::Beep::Exclamation);
    // The modifiers belong to the run they were set for: left over, they
    // would make the person's next read show nothing and say nothing.
    state_.QuietRead = false;
    state_.SkipDecode = false;
    // Polling ends here without its release steps: the controls it disabled
    // stay disabled until the person presses and releases the button again.
    Timer1.stop();
    ui->sbAbfrage->setChecked(false);
    emit readAllFailed();
}

void MainWindow::DecodeReadAll()
{
    const std::uint8_t* const answer = state_.AnswerBuffer.data();
    // The first kDeviceImageSize bytes of the answer are the device image, which SetFormA then
    // shows.
    std::copy_n(answer, kDeviceImageSize, state_.DeviceImage.data());
    SetFormA();

    const MeasurementBlock block = DecodeMeasurementBlock(answer);
    const bool bkr = ui->cbBKR->isChecked();
    const bool staticView = IsStaticView(block.DynTime, bkr);
    DrawMaximaChart(chart2_, MaximaChart(block.Max0, block.Max1, block.Max2));
    for (const InfoLabel& label : InfoLabelTexts(block, staticView)) {
        if (auto* widget = findChild<QLabel*>(label.name))
            widget->setText(label.text);
        // The reference chart is drawn when the loop reaches lblInfo11, using the same block and
        // static view as the labels.
        if (label.name == QLatin1String("lblInfo11"))
            DrawReferenceChart(chart1_, ReferenceChart(ChartBarValue(block, bkr), block.Status & StatusBit::OutputOn,
                                         ReferenceLevels(block, staticView)));
    }
    ShowIdentity(block.firmwareVersion, block.hardwareId, block.requiredManagerVersion);

    // While polling, Send is left as it is, nothing is logged and the counter does not advance on
    // each tick.
    if (ui->sbAbfrage->isChecked())
        return;
    ui->bbSend->setEnabled(true);
    if (!state_.QuietRead) {
        log_.append(T("Gerät wurde ausgelesen!"));
        // Post-increment: the first logged read shows the counter's current value, and the next
        // shows one more.
        ui->edComment->setText(T("Ausgelesene Werte Nr.") + QString::number(state_.ReadCounter++));
    }
}

} // namespace kuvot
