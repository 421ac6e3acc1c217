#include "window/MainWindow.h"

#include "core/calibration/GainCommand.h"
#include "core/calibration/WarningsPause.h"
#include "core/text/ActionQuestions.h"
#include "core/text/Prompts.h"
#include "core/text/Translate.h"
#include "ui_MainWindow.h"
#include "window/form/UpDown.h"

namespace kuvot {

void MainWindow::bbKalPotisClick()
{
    ui->bbKalPotis->setVisible(false);
    {
        // Cleared through the reference calibrations and the reconnect.
        const WarningsPause warnings(state_.WarningsEnabled);
        log_.clear();
        if (!warnings.wereOn() || services_.prompts.askYesNo(T(ActionQuestion::Gain))) {
            EnsureLinkOpen();
            switch (GainCommand(link_, state_.LinkHandle, state_.AnswerBuffer)) {
            case GainCommandResult::Accepted:
                log_.append(T("-> Abgleich für Verstärkung wird ausgeführt !"));
                break;
            case GainCommandResult::Refused:
                log_.append(DashLine());
                log_.append(T("FEHLER IN DER DATENÜBERTRAGUNG !!!"));
                services_.prompts.beep(Prompts::Beep::Exclamation);
                break;
            case GainCommandResult::LinkNotOpen:
                break;
            }
        }
        // The rest runs whatever came of the command: the references are
        // taken anew and the reconnect shows every value the sensor holds.
        GainFollowUp(services_.clock,
                     {[this] { log_.append(T("Abgleich fertig !")); }, [this] { bbLevelClick(); },
                      // The connect marks its own read-all quiet right before it
                      // runs it; marked here, a connect that fails before its read
                      // would leave the person's next read silent.
                      [this] { bbConnectClick(); }});

        const std::array<const UpDown*, 3> potis{ui->udPoti0, ui->udPoti1, ui->udPoti2};
        for (std::size_t k = 0; k < potis.size(); ++k)
            if (potis[k]->position() == kLowestPoti)
                log_.append(T(kPotiLowestLines[k]));
        for (std::size_t k = 0; k < potis.size(); ++k)
            if (potis[k]->position() >= kHighestPoti)
                log_.append(T(kPotiHighestLines[k]));
    }
    ui->bbKalPotis->setVisible(true);
}

} // namespace kuvot
