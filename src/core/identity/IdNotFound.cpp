#include "core/identity/IdNotFound.h"

#include "core/identity/IdFile.h"

namespace kuvot {

QStringList IdNotFoundLines(const QString& problem)
{
    QStringList lines{QString::fromUtf8(kIdNotFoundText)};
    if (!problem.isEmpty())
        lines.append(problem);
    return lines;
}

} // namespace kuvot
