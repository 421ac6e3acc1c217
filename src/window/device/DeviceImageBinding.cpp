/*
 * Moves the editor values between the device image and the form controls. SetFormA decodes the
 * image through FromImage and sets each control from the result. set_var collects the controls
 * into EditorValues and encodes them back with ToImage. A read-all calls the first after copying
 * the answer, and the send calls the second at the start of each pass.
 */
#include "window/MainWindow.h"

#include "ui_MainWindow.h"
#include "window/form/UpDown.h"

namespace kuvot {

void MainWindow::SetFormA()
{
    const EditorValues v = FromImage(state_.DeviceImage);
    ui->udRef0->setPosition(v.udRef0);
    ui->udRef1->setPosition(v.udRef1);
    ui->tbZyklen->setValue(v.tbZyklen);
    ui->cbAutoRef->setChecked(v.cbAutoRef);
    ui->cbTempKomp->setChecked(v.cbTempKomp);
    ui->cbOutputLogik->setChecked(v.cbOutputLogik);
    ui->cbBKR->setChecked(v.cbBKR);
    ui->cbZyklenDynamic->setCurrentIndex(v.cbZyklenDynamic);
    ui->cbOutTyp->setCurrentIndex(v.cbOutTyp);
    // Each handler call comes right after its control's new position or index, so the handler sees
    // the value just set. The order matters for any handler that reads another control set
    // earlier. Controls with no handler call get only their position.
    cbZyklenDynamicClick();
    ui->udMinTime->setPosition(v.udMinTime);
    udMinTimeClick();
    ui->udWaitACQ0->setPosition(v.udWaitACQ0);
    udWaitACQ0Click();
    ui->udWaitACQ1->setPosition(v.udWaitACQ1);
    udWaitACQ1Click();
    ui->udWaitACQ2->setPosition(v.udWaitACQ2);
    udWaitACQ2Click();
    ui->udOffsetMin->setPosition(v.udOffsetMin);
    ui->udOffsetMax->setPosition(v.udOffsetMax);
    ui->udOffsetDyn->setPosition(v.udOffsetDyn);
    ui->udSteigungMin->setPosition(v.udSteigungMin);
    udSteigungMinClick();
    ui->udSteigungMax->setPosition(v.udSteigungMax);
    udSteigungMaxClick();
    ui->udSteigungDyn->setPosition(v.udSteigungDyn);
    udSteigungDynClick();
    ui->udPoti0->setPosition(v.udPoti0);
    ui->udPoti1->setPosition(v.udPoti1);
    ui->udPoti2->setPosition(v.udPoti2);
    ui->udADC_TempRef->setPosition(v.udADC_TempRef);
    ui->udTempKomp->setPosition(v.udTempKomp);
    udTempKompClick();
}

void MainWindow::set_var()
{
    // Fills the same fields SetFormA reads; any field not set here keeps its default-constructed
    // value.
    EditorValues v;
    v.udRef0 = ui->udRef0->position();
    v.udRef1 = ui->udRef1->position();
    v.tbZyklen = ui->tbZyklen->value();
    v.cbAutoRef = ui->cbAutoRef->isChecked();
    v.cbTempKomp = ui->cbTempKomp->isChecked();
    v.cbOutputLogik = ui->cbOutputLogik->isChecked();
    v.cbBKR = ui->cbBKR->isChecked();
    v.cbZyklenDynamic = ui->cbZyklenDynamic->currentIndex();
    v.cbOutTyp = ui->cbOutTyp->currentIndex();
    v.udMinTime = ui->udMinTime->position();
    v.udWaitACQ0 = ui->udWaitACQ0->position();
    v.udWaitACQ1 = ui->udWaitACQ1->position();
    v.udWaitACQ2 = ui->udWaitACQ2->position();
    v.udOffsetMin = ui->udOffsetMin->position();
    v.udOffsetMax = ui->udOffsetMax->position();
    v.udOffsetDyn = ui->udOffsetDyn->position();
    v.udSteigungMin = ui->udSteigungMin->position();
    v.udSteigungMax = ui->udSteigungMax->position();
    v.udSteigungDyn = ui->udSteigungDyn->position();
    v.udPoti0 = ui->udPoti0->position();
    v.udPoti1 = ui->udPoti1->position();
    v.udPoti2 = ui->udPoti2->position();
    v.udADC_TempRef = ui->udADC_TempRef->position();
    v.udTempKomp = ui->udTempKomp->position();
    // The image is changed in place, and the send then writes it cell by cell.
    ToImage(v, state_.DeviceImage);
}

} // namespace kuvot
