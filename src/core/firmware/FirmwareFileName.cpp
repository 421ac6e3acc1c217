/*
 * Decides by its name alone whether a file may be flashed, and words that rule for the log.
 */
#include "core/firmware/FirmwareFileName.h"

#include "core/text/Translate.h"

#include <QFileInfo>

namespace kuvot {

bool IsFirmwareFileName(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // A name without a dot has no extension, and "KUVO.hex.bak" fails on ".bak".
    const QString extension = dot < 0 ? QString() : name.mid(dot);
    return name.toUpper().contains(QLatin1String("KUVO")) && extension.toLower() == QLatin1String(".hex");
}

QString FirmwareFileNameRule()
{
    return T("Der Dateiname muss \"KUVO\" enthalten und auf \".hex\" enden.");
}

} // namespace kuvot
