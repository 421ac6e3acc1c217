#pragma once

#include <QString>

namespace kuvot {

// The one lookup every user text passes through, keyed by the German text.
// Returns the German text itself when the catalogue has no entry.
QString T(const char* source);
QString T(const QString& source);

} // namespace kuvot
