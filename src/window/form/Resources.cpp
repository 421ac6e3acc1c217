#include "window/form/Resources.h"

#include <QFont>
#include <QStringList>

// The pictures are compiled into the static library, whose linker would drop
// them unless something refers to them. Q_INIT_RESOURCE must be used outside
// of any namespace.
static void InitKuvotResources()
{
    Q_INIT_RESOURCE(kuvot);
}

namespace kuvot {

void LoadFormResources()
{
    InitKuvotResources();
    // The layout's pixel sizes were measured with these Windows fonts. Where
    // they are missing, the generic fallback is a much wider face and cuts
    // captions off; a metric-compatible face keeps them whole. The real font
    // still wins where it is installed.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
                                QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans")});
    QFont::insertSubstitutions(QStringLiteral("Courier New"),
                               {QStringLiteral("Liberation Mono"), QStringLiteral("Nimbus Mono PS")});
}

} // namespace kuvot
