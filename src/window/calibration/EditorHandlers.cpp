/*
 * Keeps the editor's text fields and level labels in step with their spinners: each spinner
 * handler formats its position into the matching text, and the slope and offset handlers then
 * recompute the level labels. The level labels read the slope spans back from the shown texts, so
 * a slope's text must be set before ShowLevels or ShowLevelDyn runs. A double click toggles a
 * spinner between zero and a typical value.
 */
#include "window/MainWindow.h"

#include "core/calibration/EditorTexts.h"
#include "core/text/Translate.h"
#include "ui_MainWindow.h"
#include "window/form/UpDown.h"

namespace kuvot {

namespace {
// A double click toggles between off and a typical 150 ms.
constexpr int kTypicalMinTime = 30;
// Factor 1 in units of 1/128.
constexpr int kUnitFactor = 128;
} // namespace

void MainWindow::udMinTimeClick()
{
    ui->edMinTime->setText(MinTimeText(ui->udMinTime->position()));
}

void MainWindow::edMinTimeDblClick()
{
    // A nonzero position goes to 0 and 0 goes to 30; the text is then refreshed.
    ui->udMinTime->setPosition(ui->udMinTime->position() != 0 ? 0 : kTypicalMinTime);
    udMinTimeClick();
}

void MainWindow::udWaitACQ0Click()
{
    ui->edWaitACQ0->setText(DelayText(ui->udWaitACQ0->position()));
}

void MainWindow::udWaitACQ1Click()
{
    ui->edWaitACQ1->setText(DelayText(ui->udWaitACQ1->position()));
}

void MainWindow::udWaitACQ2Click()
{
    ui->edWaitACQ2->setText(DelayText(ui->udWaitACQ2->position()));
}

void MainWindow::udSteigungMaxClick()
{
    ui->edSteigungMax->setText(QString::number(SlopeSpan(ui->udSteigungMax->position())));
    ShowLevels();
}

void MainWindow::udSteigungMinClick()
{
    ui->edSteigungMin->setText(QString::number(SlopeSpan(ui->udSteigungMin->position())));
    ShowLevels();
}

void MainWindow::udSteigungDynClick()
{
    ui->edSteigungDyn->setText(QString::number(SlopeSpan(ui->udSteigungDyn->position())));
    ShowLevelDyn();
}

void MainWindow::udOffsetMinClick()
{
    // A wrong order is only reported in the log; the positions are kept as they are.
    if (OffsetOrderWrong(ui->udOffsetMax->position(), ui->udOffsetMin->position()))
        log_.append(T(kOffsetOrderMessage));
    ShowLevels();
}

void MainWindow::udOffsetDynClick()
{
    ShowLevelDyn();
}

void MainWindow::ShowLevels()
{
    // The spans come from the texts shown, not from the slope positions.
    const StaticLevelTexts texts =
        StaticLevels(ui->udOffsetMax->position(), ui->edSteigungMax->text().toInt(), ui->udOffsetMin->position(),
                     ui->edSteigungMin->text().toInt());
    ui->lblMax->setText(texts.lblMax);
    ui->lblMin->setText(texts.lblMin);
    ui->lblDiff->setText(texts.lblDiff);
    // Logs a warning without changing any spinner.
    if (texts.orderWrong)
        log_.append(T(kLevelOrderMessage));
}

void MainWindow::ShowLevelDyn()
{
    ui->lblDyn->setText(DynamicLevelText(ui->udOffsetDyn->position(), ui->edSteigungDyn->text().toInt()));
}

void MainWindow::cbZyklenDynamicClick()
{
    // The cycle group is shown or hidden from the selected index alone.
    ui->gbZyklen->setVisible(CycleGroupVisible(ui->cbZyklenDynamic->currentIndex()));
}

void MainWindow::udTempKompClick()
{
    ui->edTempKomp->setText(FactorText(ui->udTempKomp->position()));
}

void MainWindow::edTempKompDblClick()
{
    // Toggles between 0 and factor 1 (128), then shows the new factor.
    ui->udTempKomp->setPosition(ui->udTempKomp->position() != 0 ? 0 : kUnitFactor);
    udTempKompClick();
}

} // namespace kuvot
