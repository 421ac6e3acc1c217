#include "window/form/Resources.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

namespace kuvot {

namespace {

struct GlyphOf {
    const char* control;
    const char* glyph;
};

const GlyphOf kButtonGlyphs[] = {
    {"bbSendID", "sendid"}, {"bbRead", "read"},       {"sbAbfrage", "poll"},
    {"bbLoad", "load"},     {"bbSave", "save"},       {"bbSend", "send"},
    {"bbUpdate", "update"}, {"bbSearchCom", "search"}, {"bbKalPotis", "calibrate"},
    {"bbLevel", "reference"},
};

bool HasDenseScreen()
{
    return qGuiApp->devicePixelRatio() > 1;
}

// The pictures are PNG files: a reader left to find out by itself would load
// every image plugin and ask each of them first.
QPixmap Picture(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

// Each glyph comes at the size the window shows it, so that it is never
// scaled when drawn, and at twice that for screens with two device pixels to one.
QIcon Glyph(const char* name)
{
    const QString path = QStringLiteral(":/glyphs/%1").arg(QLatin1String(name));
    QIcon icon(Picture(path + QStringLiteral(".png")));
    if (HasDenseScreen())
        icon.addPixmap(Picture(path + QStringLiteral("@2x.png")));
    return icon;
}

} // namespace

void ApplyFormPictures(QWidget& window, const QHash<QString, QWidget*>& controls)
{
    window.setWindowIcon(Picture(QStringLiteral(":/kuvot.png")));
    // The logo's label scales its picture to its own size, which the plain one has.
    if (auto* logo = qobject_cast<QLabel*>(controls.value(QStringLiteral("Image3"))))
        logo->setPixmap(Picture(HasDenseScreen() ? QStringLiteral(":/logo@2x.png") : QStringLiteral(":/logo.png")));
    for (const GlyphOf& entry : kButtonGlyphs)
        if (auto* button = qobject_cast<QAbstractButton*>(controls.value(QLatin1String(entry.control))))
            button->setIcon(Glyph(entry.glyph));
}

} // namespace kuvot
