#pragma once

#include <QString>

namespace kuvot {

// The line of 71 dashes that precedes every serious failure message.
inline QString DashLine()
{
    return QString(71, QLatin1Char('-'));
}

} // namespace kuvot
