/*
 * Sets the application name and wraps every event delivery, so an exception that escapes a handler
 * is caught and shown through the prompts, if they are set.
 */
#include "window/app/ManagerApplication.h"

#include "core/text/Prompts.h"
#include "core/text/Translate.h"

#include <exception>

namespace kuvot {

ManagerApplication::ManagerApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("KUVMT"));
}

bool ManagerApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        if (prompts_)
            prompts_->showError(T(QString::fromLocal8Bit(error.what())));
    } catch (...) {
        if (prompts_)
            prompts_->showError(T("Unbekannter Fehler"));
    }
    // Reached only after a caught exception: the event counts as not handled.
    return false;
}

} // namespace kuvot
