#pragma once

#include <QStringList>

namespace kuvot {

// The lines a lookup that found nothing leaves in the log: the plain
// message, and the lookup's reason when the file itself could not be used
// (unreadable, too large, not JSON), which nobody would guess from the
// message alone.
QStringList IdNotFoundLines(const QString& problem);

} // namespace kuvot
