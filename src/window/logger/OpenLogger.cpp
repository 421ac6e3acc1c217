#include "window/MainWindow.h"

#include "window/LoggerWindow.h"

namespace kuvot {

void MainWindow::bMessClick()
{
    // Made on first use, as a child of this window that keeps its settings
    // for the rest of the run: most runs never open it, and start quicker without it.
    auto* logger = findChild<LoggerWindow*>();
    if (!logger)
        logger = new LoggerWindow(*this);
    logger->exec();
}

} // namespace kuvot
