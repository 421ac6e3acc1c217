#include "window/form/Resources.h"

#include "window/form/Controls.h"

#include <QColor>
#include <QCommonStyle>
#include <QFont>
#include <QGroupBox>
#include <QPalette>
#include <QWidget>

#include <initializer_list>

namespace kuvot {

namespace {

// Sizes are in pixels like the layout itself, so captions fit their fixed
// boxes whatever the screen's dots per inch. Whatever a look leaves unset is
// inherited from the window.
struct Look {
    int pixelSize = 0;
    bool bold = false;
    const char* family = nullptr;
    QColor colour = {}; // none given: the palette's own
};

struct LookOf {
    Look look;
    std::initializer_list<const char*> controls;
};

const Look kWindowLook{.pixelSize = 14, .family = "MS Sans Serif"};

// Set as fonts and palettes, not as a style sheet: a sheet makes Qt restyle
// every control of the window, at a cost in start-up time and memory.
const LookOf kControlLooks[] = {
    {{.family = "Courier New"},
     {"lblInfo5", "lblInfo1", "lblInfo2", "lblInfo3", "lblInfo16", "lblInfo17", "lblInfo6", "lblInfo7", "lblInfo8",
      "lblInfo14", "lblInfo11", "lblInfo10", "lblInfo13", "lblInfo12", "lblInfo15", "lblInfo9_0", "lblInfo9_1",
      "lblInfo9_2", "lblMax", "lblMin", "lblDiff", "lblDyn"}},
    {{.family = "Courier New", .colour = Qt::blue}, {"lblInfo4"}},
    {{.family = "Courier New", .colour = Qt::magenta}, {"lblInfo18"}},
    {{.bold = true}, {"lblschnell", "lblgenau", "lblTypID"}},
    {{.pixelSize = 13, .bold = true, .colour = Qt::darkGreen}, {"bbConnect"}},
    {{.pixelSize = 13, .bold = true, .colour = Qt::red}, {"bbDisconnect"}},
    {{.pixelSize = 15},
     {"cbZyklenDynamic", "edWaitACQ0", "edWaitACQ1", "edWaitACQ2", "cbBKR", "cbTempKomp", "cbOutTyp"}},
    {{.pixelSize = 15, .bold = true}, {"cbOutputLogik"}},
    {{.pixelSize = 15, .bold = true, .colour = Qt::darkBlue}, {"lblVersion", "lblHWID"}},
    {{.pixelSize = 15, .colour = Qt::darkGreen}, {"bbRead"}},
    {{.pixelSize = 15, .colour = Qt::red}, {"bbSend"}},
    {{.pixelSize = 15, .colour = Qt::blue}, {"bbUpdate"}},
    {{.pixelSize = 17}, {"Memo1"}},
    {{.pixelSize = 17, .bold = true}, {"cbAutoRef"}},
    {{.pixelSize = 17, .bold = true, .colour = Qt::red}, {"lblUpdate"}},
    {{.pixelSize = 20},
     {"edMinTime", "edTempKomp", "edADC_TempRef", "edOffsetMax", "edSteigungMax", "edOffsetMin", "edSteigungMin",
      "edOffsetDyn", "edSteigungDyn", "edPoti0", "edPoti1", "edPoti2", "edRef1", "edRef0"}},
    {{.colour = Qt::red}, {"bbKalPotis", "bbLevel1", "bbLevel0", "bbLevel"}},
};

void Apply(QWidget& widget, const Look& look)
{
    QFont font;
    if (look.pixelSize > 0)
        font.setPixelSize(look.pixelSize);
    if (look.bold)
        font.setBold(true);
    if (look.family)
        font.setFamilies({QString::fromLatin1(look.family)});
    widget.setFont(font);
    if (look.colour.isValid()) {
        QPalette palette;
        palette.setColor(widget.foregroundRole(), look.colour);
        widget.setPalette(palette);
    }
}

} // namespace

void ApplyFormLook(QWidget& window)
{
    const QHash<QString, QWidget*> controls = ControlsByName(window);
    ApplyFormPictures(window, controls);
    Apply(window, kWindowLook);
    // The layout puts a group's first controls 16 px below its top: room for
    // a caption set into the frame line, as the common style draws it, but
    // not for Fusion's caption above the frame.
    auto* frames = new QCommonStyle;
    frames->setParent(&window);
    for (QGroupBox* group : window.findChildren<QGroupBox*>())
        group->setStyle(frames);
    for (const LookOf& entry : kControlLooks) {
        for (const char* name : entry.controls) {
            if (QWidget* control = controls.value(QLatin1String(name)))
                Apply(*control, entry.look);
        }
    }
}

} // namespace kuvot
