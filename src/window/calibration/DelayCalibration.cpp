#include "window/MainWindow.h"

#include "core/calibration/DelayTrial.h"
#include "core/text/Translate.h"
#include "ui_MainWindow.h"
#include "window/EepromWindow.h"
#include "window/form/UpDown.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace kuvot {

namespace {
// Keeps the controls that start another operation or change the connection
// disabled while the calibration runs: at its points where pending events
// run, a click on one of them would otherwise run a whole operation in the
// middle of the trial, or read back the trial codes before they are sent.
class OtherCommandsBlocked {
public:
    using Controls = std::function<std::vector<QWidget*>()>;

    explicit OtherCommandsBlocked(Controls controls) : controls_(std::move(controls)) { apply(); }
    ~OtherCommandsBlocked()
    {
        for (const auto& [control, wasEnabled] : saved_)
            control->setEnabled(wasEnabled);
    }
    OtherCommandsBlocked(const OtherCommandsBlocked&) = delete;
    OtherCommandsBlocked& operator=(const OtherCommandsBlocked&) = delete;

    // Again after every point where events ran: a successful read-all enables
    // bbSend, and the service window may have been opened meanwhile.
    void apply()
    {
        for (QWidget* control : controls_()) {
            const bool known = std::any_of(saved_.begin(), saved_.end(),
                                           [control](const auto& entry) { return entry.first == control; });
            if (!known)
                saved_.push_back({control, control->isEnabled()});
            control->setEnabled(false);
        }
    }

private:
    Controls controls_;
    std::vector<std::pair<QWidget*, bool>> saved_;
};
} // namespace

void MainWindow::bKalClick()
{
    if (!state_.ReadDone)
        return;
    log_.clear();
    log_.append(T("Kalibrierung läuft, bitte warten...."));

    OtherCommandsBlocked blocked([this] {
        std::vector<QWidget*> controls{ui->GroupBox3, ui->bbSend,    ui->bbLoad,   ui->bbSave,  ui->gbID,
                                       ui->gbUpdate,  ui->gbVersion, ui->gbDongle, ui->gbSetup, ui->gbRef,
                                       ui->gbPoti,    ui->bInfo,     ui->bMess};
        // The service window talks over the same link.
        if (auto* eeprom = findChild<EepromWindow*>())
            for (QWidget* command : eeprom->DeviceCommands())
                controls.push_back(command);
        return controls;
    });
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
    hooks.pending = [&] {
        pump_.letPendingEventsRun();
        blocked.apply();
    };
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
    blocked.apply();
    bbSendClick();
    log_.append(T("Kalibrierung beendet, Werte sind übertragen"));
    for (const QString& line : choice.lines)
        log_.append(line);
}

} // namespace kuvot
