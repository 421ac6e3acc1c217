#include "window/MainWindow.h"

#include "core/calibration/CounterRead.h"
#include "core/text/Fill.h"
#include "core/text/Translate.h"

namespace kuvot {

void MainWindow::bInfoClick()
{
    log_.clear();
    // A counter that did not answer validly is left out; the others are still asked.
    for (const CounterRow& row : kCounters)
        if (const auto value = CounterRead(link_, state_.LinkHandle, row.cell, state_.AnswerBuffer))
            log_.append(Fill(T(row.line), {*value}));
}

} // namespace kuvot
