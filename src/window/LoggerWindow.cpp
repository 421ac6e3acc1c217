#include "window/LoggerWindow.h"

#include "core/device/MeasurementBlock.h"
#include "core/text/Prompts.h"
#include "core/text/Translate.h"
#include "ui_LoggerWindow.h"
#include "ui_MainWindow.h"
#include "window/MainWindow.h"
#include "window/form/ComboChoice.h"
#include "window/form/Resources.h"

#include <QFont>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

namespace kuvot {

namespace {

constexpr int kClientWidth = 451;
constexpr int kClientHeight = 449;
constexpr QPoint kScreenPosition{334, 530};
constexpr int kTwoSeconds = 1; // cbTimer entry

QFont PixelFont(int pixels, bool bold = false)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The checked item of a radio group, counted in the order of its buttons.
int SelectedItem(const QWidget& group)
{
    const QList<QRadioButton*> items = group.findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly);
    for (int i = 0; i < items.size(); ++i)
        if (items[i]->isChecked())
            return i;
    return -1;
}

} // namespace

LoggerWindow::LoggerWindow(MainWindow& mainWindow)
    : QDialog(&mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                               | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::LoggerWindow>()),
      main_(mainWindow),
      state_(mainWindow.state())
{
    ui->setupUi(this);
    KeepTypedTextToItems(*this);
    // A dialog makes its buttons answer Enter; here Enter in the separator or
    // the interval field would open the file dialog and start a recording.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);
    setFont(PixelFont(13));
    ui->Memo1->setFont(PixelFont(17));
    ui->edTZ->setFont(PixelFont(20, true));
    setFixedSize(kClientWidth, kClientHeight);
    move(kScreenPosition);
    setModal(true);

    const auto bind = [this](QPushButton* button, void (LoggerWindow::*handler)()) {
        connect(button, &QPushButton::clicked, this, [this, handler] {
            EventPump::HandlerScope scope(main_.pump());
            (this->*handler)();
        });
    };
    bind(ui->bbStart, &LoggerWindow::bbStartClick);
    bind(ui->bbStop, &LoggerWindow::bbStopClick);
    // A tick that comes while any operation runs waits for its end, as the
    // main window's own ticks do; a timer stopped meanwhile drops it.
    connect(&Timer1, &QTimer::timeout, this, [this] {
        main_.pump().deliver("logger Timer1", [this] {
            if (!Timer1.isActive())
                return;
            EventPump::HandlerScope scope(main_.pump());
            Timer1Timer();
        });
    });
    connect(&main_, &MainWindow::readAllFailed, &Timer1, &QTimer::stop);
    RouteAccessiblePresses(*this, main_.pump());
    FormCreate();
}

LoggerWindow::~LoggerWindow() = default;

void LoggerWindow::FormCreate()
{
    ui->retranslateUi(this);
}

void LoggerWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void LoggerWindow::FormShow()
{
    ui->cbTimer->setCurrentIndex(kTwoSeconds);
}

void LoggerWindow::done(int result)
{
    FormClose();
    QDialog::done(result);
}

void LoggerWindow::keyPressEvent(QKeyEvent* event)
{
    // One stray key must not end a climate-chamber run: while recording, Esc
    // does nothing; idle, it closes the window as the close box does.
    if (event->matches(QKeySequence::Cancel) && Recording()) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool LoggerWindow::Recording() const
{
    // Also after failed reads have stopped the timer: the window still says
    // recording until Stop.
    return ui->bbStop->isEnabled();
}

void LoggerWindow::FormClose()
{
    Timer1.stop();
    ui->bbStart->setVisible(true);
    ui->rgDaten->setEnabled(true);
    ui->bbStop->setEnabled(false);
}

LoggerFormat LoggerWindow::Format() const
{
    return static_cast<LoggerFormat>(SelectedItem(*ui->rgDaten));
}

int LoggerWindow::TimerEntry() const
{
    // The entry the text names, typed or chosen; a typed text that matches
    // none is no entry at all.
    return ui->cbTimer->findText(ui->cbTimer->currentText(), Qt::MatchFixedString);
}

StoreRule LoggerWindow::Rule() const
{
    return static_cast<StoreRule>(SelectedItem(*ui->rgStoreLogic));
}

void LoggerWindow::bbStartClick()
{
    if (main_.form().sbAbfrage->isChecked())
        return;
    ui->Memo1->clear();
    // An interval that is no entry would never fire: one sample, and then a
    // recording that records nothing while it says it runs.
    if (TimerEntry() < 0) {
        ui->Memo1->appendPlainText(
            T("Abtastrate \"%1\" unbekannt: bitte einen Eintrag der Liste wählen.").arg(ui->cbTimer->currentText()));
        return;
    }
    const LoggerFormat format = Format();
    if (ui->edTZ->text().isEmpty())
        ui->edTZ->setText(QStringLiteral(";"));
    if (format != LoggerFormat::DisplayOnly) {
        const QString filter = format == LoggerFormat::Ascii ? T("Daten (*.txt)") : T("Daten (*.csv)");
        const QString path = main_.prompts().recordFileName(filter, QStringLiteral("csv"), QStringLiteral("Log0_60"));
        if (path.isEmpty())
            return;
        ui->edFile->setText(path);
    }
    ui->bbStart->setVisible(false);
    ui->rgDaten->setEnabled(false);
    ui->rgStoreLogic->setEnabled(false);
    ui->edTZ->setEnabled(false);
    ui->bbStop->setEnabled(true);

    LastAdcTemp = InitialLastAdcTemp(Rule());
    RecordCount = 0;
    writeProblemShown_ = false;
    Timer1.setInterval(SamplingIntervalMs(TimerEntry()));
    Timer1.start();
    Timer1Timer();
}

void LoggerWindow::bbStopClick()
{
    Timer1.stop();
    ui->bbStart->setVisible(true);
    ui->rgDaten->setEnabled(true);
    ui->rgStoreLogic->setEnabled(true);
    ui->edTZ->setEnabled(true);
    ui->bbStop->setEnabled(false);
}

void LoggerWindow::Timer1Timer()
{
    if (main_.form().sbAbfrage->isChecked())
        return;
    state_.QuietRead = true;
    main_.bbReadClick();
    if (!state_.ReadDone)
        return;

    const MeasurementBlock block = DecodeMeasurementBlock(state_.AnswerBuffer.data());
    const bool q = block.Status & StatusBit::OutputOn;
    ui->lblSumme->setText(QString::number(block.Summe));
    ui->lblSummeTK->setText(QString::number(block.SummeTK));
    ui->lblADCTemp->setText(QString::number(block.ADCTemp));
    ui->lblQ->setText(q ? QStringLiteral("1") : QStringLiteral("0"));
    if (block.ADCTemp == 0)
        return;
    const int celsius = TemperatureC(block.ADCTemp);
    ui->lblTemp->setText(QString::number(celsius));

    if (!ShouldStore(Rule(), {block.ADCTemp, q}, LastAdcTemp, LastQ))
        return;
    LastAdcTemp = block.ADCTemp;
    LastQ = q;
    if (RecordCount > 0)
        ui->Memo1->appendPlainText(
            LoggerLogLine(celsius, block.Summe, block.SummeTK, block.ADCTemp, ui->lblQ->text(), RecordCount));
    const LoggerFormat format = Format();
    if (format != LoggerFormat::DisplayOnly) {
        if (RecordCount == 0)
            Append(LoggerHeader(format, block.parameters.Ref1(), block.parameters.ADC_TempRef()));
        else
            Append(LoggerRecord(format,
                                {ui->lblTemp->text(), ui->lblSumme->text(), ui->lblSummeTK->text(),
                                 ui->lblADCTemp->text(), ui->lblQ->text()},
                                ui->edTZ->text()));
    }
    ++RecordCount;
}

void LoggerWindow::Append(const std::string& bytes)
{
    // The record is skipped and still counts; a night-long recording must not
    // silently produce nothing, so the log names the file once.
    if (AppendRecord(ui->edFile->text(), bytes) || writeProblemShown_)
        return;
    writeProblemShown_ = true;
    ui->Memo1->appendPlainText(T("Die Datei \"%1\" konnte nicht geschrieben werden.").arg(ui->edFile->text()));
}

} // namespace kuvot
