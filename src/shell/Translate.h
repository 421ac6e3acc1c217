#pragma once

#include <QString>

namespace kuvot {

// The one lookup every user text passes through, keyed by the German text.
// Returns the German text itself when the catalogue has no entry.
QString T(const char* source);
QString T(const QString& source);

// lupdate does not evaluate the preprocessor: this line, which the compiler
// never sees, tells it that T() outside a window class uses the lookup's one
// fixed context, as Translate.cpp does.
#if 0
Q_DECLARE_TR_FUNCTIONS(KUVOT)
#endif

} // namespace kuvot
