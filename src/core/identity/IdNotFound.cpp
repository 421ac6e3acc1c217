/*
 * Builds the log lines left by an ID lookup that found nothing.
 */
#include "core/identity/IdNotFound.h"

#include "core/identity/IdFile.h"
#include "core/text/Translate.h"

namespace kuvot {

QStringList IdNotFoundLines(const QString& problem)
{
    QStringList lines{T(kIdNotFoundText)};
    if (!problem.isEmpty())
        lines.append(problem);
    return lines;
}

} // namespace kuvot
