#pragma once

#include "core/text/MessageLog.h"

class QPlainTextEdit;

namespace kuvot {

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
