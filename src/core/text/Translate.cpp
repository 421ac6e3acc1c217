#include "core/text/Translate.h"

#include <QCoreApplication>

namespace kuvot {

// One fixed context, so that a German text has one translation wherever it is used.
static constexpr const char* kContext = "KUVOT";

QString T(const char* source)
{
    return QCoreApplication::translate(kContext, source);
}

QString T(const QString& source)
{
    return QCoreApplication::translate(kContext, source.toUtf8().constData());
}

} // namespace kuvot
