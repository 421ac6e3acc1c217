#include "window/MainWindow.h"

#include "ui_MainWindow.h"
#include "window/form/UpDown.h"

#include <QEvent>

namespace kuvot {

namespace {

// Connects a control's event to a handler; a handler started by the person at
// the desk holds timer ticks and close requests until it has ended.
template <class Sender, class Signal>
void Bind(MainWindow* window, Sender* sender, Signal signal, void (MainWindow::*handler)())
{
    QObject::connect(sender, signal, window, [window, handler] {
        EventPump::HandlerScope scope(window->pump());
        (window->*handler)();
    });
}

} // namespace

void MainWindow::BindHandlers()
{
    Bind(this, ui->bbSearchCom, &QPushButton::clicked, &MainWindow::bbSearchComClick);
    // Only a choice made by the person is a selection change; the search
    // selects and runs the change itself.
    Bind(this, ui->cbCom, &QComboBox::activated, &MainWindow::cbComChange);
    Bind(this, ui->bbConnect, &QPushButton::clicked, &MainWindow::bbConnectClick);
    Bind(this, ui->bbDisconnect, &QPushButton::clicked, &MainWindow::bbDisconnectClick);
    Bind(this, ui->bbRead, &QPushButton::clicked, &MainWindow::bbReadClick);
    Bind(this, ui->bbSend, &QPushButton::clicked, &MainWindow::bbSendClick);
    Bind(this, ui->bbReadVersion, &QPushButton::clicked, &MainWindow::bbReadVersionClick);
    Bind(this, ui->sbAbfrage, &QToolButton::clicked, &MainWindow::sbAbfrageClick);
    Bind(this, ui->bbLevel0, &QPushButton::clicked, &MainWindow::bbLevel0Click);
    Bind(this, ui->bbLevel1, &QPushButton::clicked, &MainWindow::bbLevel1Click);
    Bind(this, ui->bbLevel, &QPushButton::clicked, &MainWindow::bbLevelClick);
    Bind(this, ui->bbKalPotis, &QPushButton::clicked, &MainWindow::bbKalPotisClick);
    Bind(this, ui->bKal, &QPushButton::clicked, &MainWindow::bKalClick);
    Bind(this, ui->bInfo, &QPushButton::clicked, &MainWindow::bInfoClick);
    Bind(this, ui->bbUpdate, &QPushButton::clicked, &MainWindow::bbUpdateClick);

    Bind(this, ui->udMinTime, &UpDown::clicked, &MainWindow::udMinTimeClick);
    Bind(this, ui->udWaitACQ0, &UpDown::clicked, &MainWindow::udWaitACQ0Click);
    Bind(this, ui->udWaitACQ1, &UpDown::clicked, &MainWindow::udWaitACQ1Click);
    Bind(this, ui->udWaitACQ2, &UpDown::clicked, &MainWindow::udWaitACQ2Click);
    Bind(this, ui->udSteigungMax, &UpDown::clicked, &MainWindow::udSteigungMaxClick);
    Bind(this, ui->udSteigungMin, &UpDown::clicked, &MainWindow::udSteigungMinClick);
    Bind(this, ui->udSteigungDyn, &UpDown::clicked, &MainWindow::udSteigungDynClick);
    Bind(this, ui->udOffsetMin, &UpDown::clicked, &MainWindow::udOffsetMinClick);
    Bind(this, ui->udOffsetMax, &UpDown::clicked, &MainWindow::udOffsetMinClick);
    Bind(this, ui->udOffsetDyn, &UpDown::clicked, &MainWindow::udOffsetDynClick);
    Bind(this, ui->udTempKomp, &UpDown::clicked, &MainWindow::udTempKompClick);
    Bind(this, ui->cbZyklenDynamic, &QComboBox::activated, &MainWindow::cbZyklenDynamicClick);
    Bind(this, ui->bbSendID, &QPushButton::clicked, &MainWindow::bbSendIDClick);
    Bind(this, ui->bbLoad, &QPushButton::clicked, &MainWindow::bbLoadClick);
    Bind(this, ui->bbSave, &QPushButton::clicked, &MainWindow::bbSaveClick);
    // The logger window runs modally with handlers of its own: its ticks must
    // not be held as if this click were still running.
    connect(ui->bMess, &QPushButton::clicked, this, &MainWindow::bMessClick);

    // A tick that comes while an operation runs waits for its end; a timer
    // stopped meanwhile drops it, as a window timer drops its pending tick.
    connect(&Timer1, &QTimer::timeout, this, [this] {
        pump_.deliver("Timer1", [this] {
            if (!Timer1.isActive())
                return;
            EventPump::HandlerScope scope(pump_);
            Timer1Timer();
        });
    });

    // The menu runs outside any handler; the save it leads to is one.
    ui->Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->Memo1, &QWidget::customContextMenuRequested, this, &MainWindow::Memo1ContextPopup);

    ui->Memo1->viewport()->installEventFilter(this);
    ui->Memo1->installEventFilter(this);
    ui->Image3->installEventFilter(this);
    ui->edMinTime->installEventFilter(this);
    ui->edTempKomp->installEventFilter(this);
    ui->edPfadID->installEventFilter(this);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The scan sees the log before the key changes it; the key then goes on.
    if (watched == ui->Memo1 && event->type() == QEvent::KeyPress) {
        EventPump::HandlerScope scope(pump_);
        Memo1KeyDown();
        return false;
    }
    if (watched == ui->Image3 && event->type() == QEvent::MouseButtonRelease) {
        Image3Click();
        return true;
    }
    if (event->type() != QEvent::MouseButtonDblClick)
        return QWidget::eventFilter(watched, event);
    EventPump::HandlerScope scope(pump_);
    if (watched == ui->Memo1->viewport())
        Memo1DblClick();
    else if (watched == ui->edMinTime)
        edMinTimeDblClick();
    else if (watched == ui->edTempKomp)
        edTempKompDblClick();
    else if (watched == ui->edPfadID)
        edPfadIDDblClick();
    else
        return QWidget::eventFilter(watched, event);
    return true;
}

} // namespace kuvot
