#include "shell/Formmain.h"

#include "logger/Unit3.h"

namespace kuvot {

void TForm1::bMessClick()
{
    // The logger window is created at start as a child of this window.
    if (auto* logger = findChild<TForm3*>())
        logger->exec();
}

} // namespace kuvot
