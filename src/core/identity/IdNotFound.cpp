#include "core/identity/IdNotFound.h"

#include "core/identity/IdFile.h"
#include "core/text/Fill.h"
#include "core/text/Translate.h"

namespace kuvot {

QStringList IdNotFoundLines(bool oversized)
{
    QStringList lines{T(kIdNotFoundText)};
    if (oversized)
        lines.append(Fill(T("Die ID-Datei ist größer als %d MiB und wurde nicht gelesen."),
                          {static_cast<qulonglong>(kIdFileMaxMiB)}));
    return lines;
}

} // namespace kuvot
