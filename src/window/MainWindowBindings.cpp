#include "window/MainWindow.h"

#include "ui_MainWindow.h"
#include "window/form/UpDown.h"

#include <QEvent>

namespace kuvot {

namespace {

// Connects a control's event to a handler; a handler started by the person at
// the desk holds timer ticks and close requests until it has ended.
template <class Sender, class Signal>
void Bind(TForm1* window, Sender* sender, Signal signal, void (TForm1::*handler)())
{
    QObject::connect(sender, signal, window, [window, handler] {
        EventPump::HandlerScope scope(window->pump());
        (window->*handler)();
    });
}

} // namespace

void TForm1::BindHandlers()
{
    Bind(this, ui->bbSearchCom, &QPushButton::clicked, &TForm1::bbSearchComClick);
    // Only a choice made by the person is a selection change; the search
    // selects and runs the change itself.
    Bind(this, ui->cbCom, &QComboBox::activated, &TForm1::cbComChange);
    Bind(this, ui->bbConnect, &QPushButton::clicked, &TForm1::bbConnectClick);
    Bind(this, ui->bbDisconnect, &QPushButton::clicked, &TForm1::bbDisconnectClick);
    Bind(this, ui->bbRead, &QPushButton::clicked, &TForm1::bbReadClick);
    Bind(this, ui->bbSend, &QPushButton::clicked, &TForm1::bbSendClick);
    Bind(this, ui->bbReadVersion, &QPushButton::clicked, &TForm1::bbReadVersionClick);
    Bind(this, ui->sbAbfrage, &QToolButton::clicked, &TForm1::sbAbfrageClick);
    Bind(this, ui->bbLevel0, &QPushButton::clicked, &TForm1::bbLevel0Click);
    Bind(this, ui->bbLevel1, &QPushButton::clicked, &TForm1::bbLevel1Click);
    Bind(this, ui->bbLevel, &QPushButton::clicked, &TForm1::bbLevelClick);
    Bind(this, ui->bbKalPotis, &QPushButton::clicked, &TForm1::bbKalPotisClick);
    Bind(this, ui->bKal, &QPushButton::clicked, &TForm1::bKalClick);
    Bind(this, ui->bInfo, &QPushButton::clicked, &TForm1::bInfoClick);
    Bind(this, ui->bbUpdate, &QPushButton::clicked, &TForm1::bbUpdateClick);

    Bind(this, ui->udMinTime, &UpDown::clicked, &TForm1::udMinTimeClick);
    Bind(this, ui->udWaitACQ0, &UpDown::clicked, &TForm1::udWaitACQ0Click);
    Bind(this, ui->udWaitACQ1, &UpDown::clicked, &TForm1::udWaitACQ1Click);
    Bind(this, ui->udWaitACQ2, &UpDown::clicked, &TForm1::udWaitACQ2Click);
    Bind(this, ui->udSteigungMax, &UpDown::clicked, &TForm1::udSteigungMaxClick);
    Bind(this, ui->udSteigungMin, &UpDown::clicked, &TForm1::udSteigungMinClick);
    Bind(this, ui->udSteigungDyn, &UpDown::clicked, &TForm1::udSteigungDynClick);
    Bind(this, ui->udOffsetMin, &UpDown::clicked, &TForm1::udOffsetMinClick);
    Bind(this, ui->udOffsetMax, &UpDown::clicked, &TForm1::udOffsetMinClick);
    Bind(this, ui->udOffsetDyn, &UpDown::clicked, &TForm1::udOffsetDynClick);
    Bind(this, ui->udTempKomp, &UpDown::clicked, &TForm1::udTempKompClick);
    Bind(this, ui->cbZyklenDynamic, &QComboBox::activated, &TForm1::cbZyklenDynamicClick);
    Bind(this, ui->bbSendID, &QPushButton::clicked, &TForm1::bbSendIDClick);
    Bind(this, ui->bbLoad, &QPushButton::clicked, &TForm1::bbLoadClick);
    Bind(this, ui->bbSave, &QPushButton::clicked, &TForm1::bbSaveClick);
    // The logger window runs modally with handlers of its own: its ticks must
    // not be held as if this click were still running.
    connect(ui->bMess, &QPushButton::clicked, this, &TForm1::bMessClick);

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

    ui->Memo1->viewport()->installEventFilter(this);
    ui->Memo1->installEventFilter(this);
    ui->Image3->installEventFilter(this);
    ui->edMinTime->installEventFilter(this);
    ui->edTempKomp->installEventFilter(this);
    ui->edPfadID->installEventFilter(this);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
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
