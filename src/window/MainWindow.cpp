#include "window/MainWindow.h"

#include "core/device/ManagerVersion.h"
#include "core/text/Prompts.h"
#include "core/text/Translate.h"
#include "ui_MainWindow.h"
#include "window/app/Preferences.h"
#include "window/form/Colors.h"
#include "window/form/ComboChoice.h"
#include "window/form/Resources.h"

#include <QCloseEvent>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QStyle>
#include <QSettings>

namespace kuvot {

namespace {

constexpr int kClientHeight = 761;
constexpr int kAdminClientWidth = 1089;
// Cuts the window off at the administrator column.
constexpr int kNarrowClientWidth = 864;
constexpr int kPollIntervalMs = 400;

// A dialog-like tool window of fixed size: system menu and minimise, no
// maximise, as the layout was drawn for one size only.
constexpr Qt::WindowFlags kWindowFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                         Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                         Qt::WindowCloseButtonHint;

void CentreOnScreen(QWidget& window)
{
    // The frame's size is known only once the window is shown: the client area is what is centred.
    window.setGeometry(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(), window.screen()->availableGeometry()));
}

std::unique_ptr<Ui::MainWindow> BuildForm(QWidget* window)
{
    LoadFormResources();
    InstallFormAccessibility();
    auto form = std::make_unique<Ui::MainWindow>();
    form->setupUi(window);
    ApplyFormLook(*window);
    ApplyFormAccessibility(*window);
    KeepTypedTextToItems(*window);
    window->setWindowFlags(kWindowFlags);
    return form;
}

} // namespace

MainWindow::MainWindow(const ManagerServices& services, QWidget* parent)
    : QWidget(parent),
      ui(BuildForm(this)),
      services_(services),
      link_(services.driver, services.clock),
      log_(*ui->Memo1),
      chart1_(SetupReferenceChart(*ui->Chart1)),
      chart2_(SetupMaximaChart(*ui->Chart2))
{
    const LoadedPreferences loaded = LoadPreferences(services_.settings, state_);
    ui->edPfadID->setText(loaded.idFilePath);
    for (const QString& problem : loaded.problems)
        log_.append(problem);
    if (state_.AdminMode)
        ApplyAdminMode();
    SetWindowWidth();
    CentreOnScreen(*this);
    SetFormA();

    Timer1.setInterval(kPollIntervalMs);
    // The poll period is read time plus exactly this pause.
    Timer1.setTimerType(Qt::PreciseTimer);
    BindHandlers();
    RouteAccessiblePresses(*this, pump_);
    services_.clock.setIdleHook([this](Clock::Time until) { pump_.paintOnlyFor(until - services_.clock.now()); });
    FormCreate();
}

MainWindow::~MainWindow()
{
    services_.clock.setIdleHook({});
}

void MainWindow::ApplyAdminMode()
{
    for (QWidget* control : std::initializer_list<QWidget*>{ui->gbRef, ui->gbSetup, ui->gbLevel, ui->gbLevelDyn,
                                                            ui->gbPoti, ui->gbUpdate, ui->gbID, ui->bInfo,
                                                            ui->bMess, ui->bbLevel0, ui->bbLevel1, ui->lblTypID})
        control->setVisible(true);
}

void MainWindow::SetWindowWidth()
{
    setFixedSize(state_.AdminMode ? kAdminClientWidth : kNarrowClientWidth, kClientHeight);
}

void MainWindow::FormCreate()
{
    ui->retranslateUi(this);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void MainWindow::FormShow()
{
    ui->edID->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), ui->edID));
    setWindowTitle(T("KUVO(T)-Manager V") + QLatin1String(kManagerVersion));
    EventPump::HandlerScope scope(pump_);
    bbSearchComClick();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A close request that arrives while an operation waits is held until it ends.
    if (pump_.handlerRunning()) {
        event->ignore();
        pump_.deliver("close", [this] { close(); });
        return;
    }
    FormClose();
    event->accept();
}

void MainWindow::FormClose()
{
    state_.ComPortIndex = ui->cbCom->currentIndex();
    set_var();
    if (!SavePreferences(services_.settings, state_, ui->edPfadID->text()))
        services_.prompts.showError(T("Die Einstellungen konnten nicht gespeichert werden."));
    CloseLink();
}

void MainWindow::Memo1DblClick()
{
    log_.clear();
}

void MainWindow::EnsureLinkOpen()
{
    link_.EnsureLinkOpen(state_.LinkHandle, state_.PortId, kSensorBaud, [this](bool opened) {
        SetBackground(*ui->cbCom, opened ? StatusColor::Green : StatusColor::Red);
        // Why the chosen adapter did not open (no access right, adapter busy),
        // or what is wrong with it though it did; never what the search met
        // on the other adapters.
        if (const std::string& problem = link_.OpenProblem(); !problem.empty())
            log_.append(T(QString::fromStdString(problem)));
    });
}

void MainWindow::CloseLink()
{
    if (state_.LinkHandle == 0)
        return;
    link_.CloseAdapter(state_.LinkHandle);
    state_.LinkHandle = 0;
}

void MainWindow::SetEnabled(std::initializer_list<QWidget*> controls, bool enabled)
{
    for (QWidget* control : controls)
        control->setEnabled(enabled);
}

} // namespace kuvot
