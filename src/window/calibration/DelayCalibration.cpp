#include "window/MainWindow.h"

#include "core/calibration/DelayTrial.h"
#include "core/text/Translate.h"
#include "ui_MainWindow.h"
#include "window/form/UpDown.h"

#include <vector>

namespace kuvot {

namespace {
// Keeps the controls that start another operation or change the connection
// disabled while the calibration runs: at its points where pending events
// run, a click on one of them would otherwise run a whole operation in the
// middle of the trial, or read back the trial codes before they are sent.
class OtherCommandsBlocked {
public:
    explicit OtherCommandsBlocked(std::initializer_list<QWidget*> controls)
    {
        for (QWidget* control : controls)
            controls_.push_back({control, control->isEnabled()});
        apply();
    }
    ~OtherCommandsBlocked()
    {
        for (const auto& [control, wasEnabled] : controls_)
            control->setEnabled(wasEnabled);
    }
    OtherCommandsBlocked(const OtherCommandsBlocked&) = delete;
    OtherCommandsBlocked& operator=(const OtherCommandsBlocked&) = delete;

    // A successful read-all enables bbSend again.
    void apply()
    {
        for (const auto& entry : controls_)
            entry.first->setEnabled(false);
    }

private:
    std::vector<std::pair<QWidget*, bool>> controls_;
};
} // namespace

void MainWindow::bKalClick()
{
    if (!state_.ReadDone)
        return;
    log_.clear();
    log_.append(T("Kalibrierung läuft, bitte warten...."));

    OtherCommandsBlocked blocked{ui->GroupBox3, ui->bbSend,   ui->bbLoad,  ui->bbSave, ui->gbID,
                                 ui->gbUpdate,  ui->gbVersion, ui->gbDongle, ui->gbSetup, ui->gbRef,
                                 ui->gbPoti,    ui->bInfo,     ui->bMess};
    const std::array<UpDown*, kChannels> spinners{ui->udWaitACQ0, ui->udWaitACQ1, ui->udWaitACQ2};
    const std::array<void (MainWindow::*)(), kChannels> showDelay{&MainWindow::udWaitACQ0Click, &MainWindow::udWaitACQ1Click,
                                                              &MainWindow::udWaitACQ2Click};
    const std::array<int, kChannels> before{spinners[0]->position(), spinners[1]->position(),
                                            spinners[2]->position()};

    DelayTrialHooks hooks;
    hooks.codeChosen = [&](int code) {
        state_.DeviceImage[Field::ucWaitACQtime] = TrialDelayByte(code);
        for (int k = 0; k < kChannels; ++k) {
            spinners[k]->setPosition(code);
            (this->*showDelay[k])();
        }
    };
    hooks.pending = [this] { pump_.letPendingEventsRun(); };
    hooks.readAll = [&] {
        state_.QuietRead = true;
        bbReadClick();
        blocked.apply();
        return state_.ReadDone;
    };
    const auto handle = [this] {
        EnsureLinkOpen();
        return state_.LinkHandle;
    };
    const std::array<DelayMeasurement, kDelayCodes> trial =
        DelayTrial(link_, handle, state_.AnswerBuffer, hooks);

    const DelayChoice choice = ChooseDelays(trial, before);
    for (int k = 0; k < kChannels; ++k) {
        spinners[k]->setPosition(choice.codes[k]);
        (this->*showDelay[k])();
    }
    pump_.letPendingEventsRun();
    bbSendClick();
    log_.append(T("Kalibrierung beendet, Werte sind übertragen"));
    for (const QString& line : choice.lines)
        log_.append(line);
}

} // namespace kuvot
