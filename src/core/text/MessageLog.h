#pragma once

#include "shell/DashLine.h"

#include <QString>

class QPlainTextEdit;

namespace kuvot {

// The main window's log: every operation reports through it, one call a line.
class MessageLog {
public:
    virtual ~MessageLog() = default;
    // A text with line breaks becomes several lines.
    virtual void append(const QString& line) = 0;
    virtual void clear() = 0;
};

// The log shown in the window's multi-line text control.
class MemoLog final : public MessageLog {
public:
    explicit MemoLog(QPlainTextEdit& memo) : memo_(memo) {}
    void append(const QString& line) override;
    void clear() override;

private:
    QPlainTextEdit& memo_;
};

} // namespace kuvot
