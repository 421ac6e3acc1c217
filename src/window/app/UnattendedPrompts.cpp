/*
 * Writes each prompt's text as a warning; a yes/no question is logged with its answer and returns
 * false.
 */
#include "window/app/UnattendedPrompts.h"

#include <QDebug>

namespace kuvot {

bool UnattendedPrompts::askYesNo(const QString& text)
{
    qWarning().noquote() << text << "-> Nein";
    return false;
}

void UnattendedPrompts::inform(const QString& text)
{
    qWarning().noquote() << text;
}

void UnattendedPrompts::showError(const QString& message)
{
    qWarning().noquote() << message;
}

} // namespace kuvot
