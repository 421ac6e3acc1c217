/*
 * Forwards log lines and clearing to the wrapped plain-text control.
 */
#include "window/app/MemoLog.h"

#include <QPlainTextEdit>

namespace kuvot {

void MemoLog::append(const QString& line)
{
    memo_.appendPlainText(line);
}

void MemoLog::clear()
{
    memo_.clear();
}

} // namespace kuvot
