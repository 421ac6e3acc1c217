#pragma once

#include "core/link/AdapterLink.h"
#include "window/app/EventPump.h"
#include "window/app/ManagerState.h"
#include "window/app/MemoLog.h"
#include "window/form/ChartSetup.h"

#include <QTimer>
#include <QWidget>

#include <memory>

class QSettings;

namespace Ui {
class MainWindow;
}

namespace kuvot {

class Prompts;
struct ReferenceStep;

// What the main window reaches the outside world through; chosen at start
// (real adapters or the simulated sensor) or by a test.
struct ManagerServices {
    FtdiDriver& driver;
    Clock& clock;
    Prompts& prompts;
    QSettings& settings;
};

// The main window. Each handler is one user operation run to its end; the
// handlers of a subsystem are defined in that subsystem's folder.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    explicit MainWindow(const ManagerServices& services, QWidget* parent = nullptr);
    ~MainWindow() override;

    Ui::MainWindow& form() { return *ui; }
    ManagerState& state() { return state_; }
    MessageLog& log() { return log_; }
    EventPump& pump() { return pump_; }
    QTimer& timer1() { return Timer1; }
    Prompts& prompts() { return services_.prompts; }

    // Start-up and lifecycle.
    void FormCreate();
    void FormShow();
    void FormClose();
    void Memo1DblClick();

    // Adapter search and selection.
    void bbSearchComClick();
    void cbComChange();

    // Device image binding.
    void SetFormA();
    void set_var();

    // Connect, read, send, version, polling.
    void bbConnectClick();
    void bbDisconnectClick();
    void ShowIdentity(std::uint8_t firmware, std::uint16_t hardwareId, std::uint8_t required);
    void bbReadClick();
    void bbSendClick();
    void bbReadVersionClick();
    void sbAbfrageClick();
    void Timer1Timer();

    // Parameter editors.
    void udMinTimeClick();
    void edMinTimeDblClick();
    void udWaitACQ0Click();
    void udWaitACQ1Click();
    void udWaitACQ2Click();
    void udSteigungMaxClick();
    void udSteigungMinClick();
    void udSteigungDynClick();
    void udOffsetMinClick();
    void udOffsetDynClick();
    void cbZyklenDynamicClick();
    void ShowLevels();
    void ShowLevelDyn();
    void udTempKompClick();
    void edTempKompDblClick();

    // Calibrations and device counters.
    void bbLevel0Click();
    void bbLevel1Click();
    void bbLevelClick();
    void bbKalPotisClick();
    void bKalClick();
    void bInfoClick();

    // ID transfer.
    void bbSendIDClick();
    void edPfadIDDblClick();

    // For the EEPROM service window, which shares the main window's link.
    AdapterLink& link() { return link_; }
    // Every device operation starts here; the selector shows the outcome.
    void EnsureLinkOpen();

    // Firmware update.
    void bbUpdateClick();

    // Hidden log commands, saving the log, the logo, settings files, the data logger.
    void Memo1KeyDown();
    void Memo1ContextPopup(const QPoint& at);
    void SaveLogClick();
    void Image3Click();
    void bbLoadClick();
    void bbSaveClick();
    void bMessClick();

signals:
    // Read-all gave up after its three attempts; the data logger stops sampling.
    void readAllFailed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BindHandlers();
    void ApplyAdminMode();
    void SetWindowWidth();
    void CloseLink();
    void SetEnabled(std::initializer_list<QWidget*> controls, bool enabled);
    void DecodeReadAll();
    void ReadAllFailed();
    // Administrator mode: what the ID file says of the connected sensor.
    void ShowIdEntry(std::uint16_t hardwareId);
    // One reference calibration, lower or upper.
    void RunReferenceStep(const ReferenceStep& step, QWidget& button);

    // The update between choosing the file and restoring the window.
    void UpdateFirmware();

    // Writes a mode switched by a log command at once; false (and the person
    // told) when the store refuses.
    bool StoreMode(const QString& name, bool on);

    std::unique_ptr<Ui::MainWindow> ui;
    ManagerServices services_;
    ManagerState state_;
    AdapterLink link_;
    MemoLog log_;
    EventPump pump_;
    QTimer Timer1;
    ReferenceChartView chart1_;
    MaximaChartView chart2_;
    bool shown_ = false;
};

} // namespace kuvot
