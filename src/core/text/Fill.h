#pragma once

#include <QString>
#include <QVariant>

namespace kuvot {

// Fills the printf-style placeholders of a (translated) pattern in order:
// %d %u %lu %hu %x %X %s %f with flags, width and precision, and %%. The
// pattern can come from a catalogue, so a placeholder never reads anything
// but the values given: a missing value leaves the placeholder as it stands.
QString Fill(const QString& pattern, const QVariantList& values);

} // namespace kuvot
