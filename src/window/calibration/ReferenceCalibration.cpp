/*
 * Runs the lower and upper reference calibrations, either alone or one after the other, each as an
 * exchange with the sensor. Each single-step handler passes its step description and its own
 * button to RunReferenceStep. bbLevelClick pauses warnings, asks once, runs both steps and ends
 * with a quiet read-all. A successful step starts a quiet read of its own, so the form shows the
 * new references.
 */
#include "window/MainWindow.h"

#include "core/calibration/ReferenceExchange.h"
#include "core/calibration/WarningsPause.h"
#include "core/text/ActionQuestions.h"
#include "core/text/Fill.h"
#include "core/text/Prompts.h"
#include "core/text/Translate.h"
#include "ui_MainWindow.h"

namespace kuvot {

void MainWindow::bbLevel0Click()
{
    RunReferenceStep(kLowerStep, *ui->bbLevel0);
}

void MainWindow::bbLevel1Click()
{
    RunReferenceStep(kUpperStep, *ui->bbLevel1);
}

// The question is asked only while warnings are on. The window stays disabled for the whole
// exchange and is enabled again after EndReferenceStep, whatever the outcome.
void MainWindow::RunReferenceStep(const ReferenceStep& step, QWidget& button)
{
    if (state_.WarningsEnabled && !services_.prompts.askYesNo(T(step.question)))
        return;
    button.setVisible(false);
    setEnabled(false);
    log_.append(T(step.startLine));

    EnsureLinkOpen();
    const FtHandle handle = state_.LinkHandle;
    const ReferenceOutcome outcome = ReferenceExchange(link_, handle, step.command, state_.AnswerBuffer);
    switch (outcome.result) {
    case ReferenceResult::LinkNotOpen:
        log_.append(DashLine());
        log_.append(T("Keine oder falsche Antwort vom Gerät !!!"));
        break;
    case ReferenceResult::TransmissionFault:
        log_.append(DashLine());
        log_.append(T("FEHLER IN DER DATENÜBERTRAGUNG !!!"));
        services_.prompts.beep(Prompts::Beep::Exclamation);
        break;
    case ReferenceResult::Calibrated:
        log_.append(Fill(T("Abgleich OK -> %d"), {outcome.value}));
        // QuietRead makes the following read update the form without logging that the device was
        // read and without advancing the comment counter.
        state_.QuietRead = true;
        bbReadClick();
        break;
    case ReferenceResult::DifferenceTooSmall:
        log_.append(Fill(T(step.tooCloseLine), {outcome.value}));
        break;
    case ReferenceResult::OtherStatus:
        break;
    }
    // Runs on every outcome, LinkNotOpen included, with the handle taken before the exchange.
    EndReferenceStep(link_, handle);
    // Shown even when it was hidden before: the step's own button.
    button.setVisible(true);
    setEnabled(true);
}

void MainWindow::bbLevelClick()
{
    ui->bbLevel->setVisible(false);
    {
        const WarningsPause warnings(state_.WarningsEnabled);
        if (!warnings.wereOn()
            || services_.prompts.askYesNo(T(ActionQuestion::BothReferences))) {
            bbLevel0Click();
            // The upper reference runs whatever the lower one gave.
            bbLevel1Click();
        }
        // This quiet read also runs when the person declines the question, so the form ends up
        // showing the sensor's values either way.
        state_.QuietRead = true;
        bbReadClick();
    }
    ui->bbLevel->setVisible(true);
}

} // namespace kuvot
