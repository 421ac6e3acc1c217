#pragma once

#include "core/text/DashLine.h"

#include <QString>

namespace kuvot {

// The main window's log: every operation reports through it, one call a line.
class MessageLog {
public:
    virtual ~MessageLog() = default;
    // A text with line breaks becomes several lines.
    virtual void append(const QString& line) = 0;
    virtual void clear() = 0;
};

} // namespace kuvot
