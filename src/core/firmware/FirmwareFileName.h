#pragma once

#include <QString>

namespace kuvot {

// Only files whose name marks them as firmware of this sensor family are
// flashed: the name part (directories do not count) contains "KUVO" in any
// case, and the extension from its last dot is ".hex" in any case.
bool IsFirmwareFileName(const QString& path);

// That rule as a sentence for the person whose file was refused for its name.
QString FirmwareFileNameRule();

} // namespace kuvot
