#pragma once

#include <QStringList>

namespace kuvot {

// The lines a lookup that found nothing leaves in the log: the plain
// message, and the reason when the file was not read for its size, which
// nobody would guess from the message alone.
QStringList IdNotFoundLines(bool oversized);

} // namespace kuvot
