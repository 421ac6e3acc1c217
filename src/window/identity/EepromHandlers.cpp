/*
 * Handles the cell window's buttons: writing one cell, reading a chosen range of cells, and
 * dumping every cell in one exchange. Each handler reads its spinners through Chosen and gives up
 * quietly when a value is not usable. It then asks the main window to open the link and stops when
 * the handle stays 0. It greys its own button for the length of the exchange. All of them share
 * the main window's state, whose AnswerBuffer receives the sensor's answers, and write their
 * results into the main window's log.
 */
#include "window/EepromWindow.h"

#include "core/identity/CellExchange.h"
#include "core/text/ActionQuestions.h"
#include "core/text/Prompts.h"
#include "core/text/Translate.h"
#include "ui_EepromWindow.h"
#include "window/MainWindow.h"
#include "window/form/UpDown.h"

namespace kuvot {

void EepromWindow::bWriteClick()
{
    // Always asked: a wrong cell can spoil the sensor's settings or counters.
    if (!main_.prompts().askYesNo(T(ActionQuestion::WriteCell)))
        return;
    // An empty optional ends the click before the link is touched, so nothing is sent.
    const std::optional<int> cell = Chosen(*ui->udAdress);
    if (!cell)
        return;
    const std::optional<int> value = Chosen(*ui->udData);
    if (!value)
        return;
    main_.EnsureLinkOpen();
    ManagerState& state = main_.state();
    // A handle of 0 after EnsureLinkOpen means no link could be opened.
    if (state.LinkHandle == 0)
        return;
    ui->bWrite->setEnabled(false);
    WriteCell(main_.link(), state.LinkHandle, *cell, static_cast<std::uint8_t>(*value), state.AnswerBuffer);
    ui->bWrite->setEnabled(true);
}

void EepromWindow::udAdrStartClick()
{
    // The end follows the start, so a read right after choosing a start covers that one cell until
    // the end is moved.
    ui->udAdrEnd->setPosition(ui->udAdrStart->position());
}

void EepromWindow::bReadClick()
{
    const std::optional<int> first = Chosen(*ui->udAdrStart);
    if (!first)
        return;
    const std::optional<int> last = Chosen(*ui->udAdrEnd);
    if (!last)
        return;
    main_.EnsureLinkOpen();
    ManagerState& state = main_.state();
    if (state.LinkHandle == 0)
        return;
    ui->bRead->setEnabled(false);
    main_.log().clear();
    // Both ends are included, so start 10 and end 12 read cells 10, 11 and 12. An end below the
    // start reads nothing and leaves the log just cleared.
    for (int cell = *first; cell <= *last; ++cell) {
        // A cell without a consistent answer is left out of the list.
        if (const auto value =
                ReadCell(main_.link(), state.LinkHandle, static_cast<std::uint8_t>(cell), state.AnswerBuffer))
            main_.log().append(CellLine(cell, *value));
    }
    ui->bRead->setEnabled(true);
}

void EepromWindow::bReadAllClick()
{
    ui->bReadAll->setEnabled(false);
    main_.log().clear();
    main_.EnsureLinkOpen();
    ManagerState& state = main_.state();
    if (state.LinkHandle != 0) {
        // On success the answer buffer holds the cells in order, with cell 0 first.
        if (DumpCells(main_.link(), state.LinkHandle, state.AnswerBuffer)) {
            for (int cell = 0; cell < AnswerLength::Dump; ++cell)
                main_.log().append(CellLine(cell, state.AnswerBuffer[cell]));
        } else {
            main_.log().append(DashLine());
            main_.log().append(T("Keine oder falsche Antwort vom Gerät !!!"));
        }
    }
    ui->bReadAll->setEnabled(true);
}

} // namespace kuvot
