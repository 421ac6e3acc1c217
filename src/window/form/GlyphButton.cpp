/*
 * Paints a push button whose icon sits to the right of its caption or above it. With the icon on
 * the left, or with no icon, QPushButton paints the button unchanged. Otherwise the style draws
 * the frame and focus from an option stripped of text and icon. paintEvent then places the pixmap
 * and caption itself inside the style's contents rectangle. setGlyphPlacement stores the placement
 * and schedules a repaint.
 */
#include "window/form/GlyphButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace kuvot {

GlyphButton::GlyphButton(QWidget* parent)
    : QPushButton(parent)
{
}

void GlyphButton::setGlyphPlacement(GlyphPlacement placement)
{
    placement_ = placement;
    // Placement only affects painting, so a repaint is all that is needed.
    update();
}

void GlyphButton::paintEvent(QPaintEvent* event)
{
    if (placement_ == GlyphLeft || icon().isNull()) {
        QPushButton::paintEvent(event);
        return;
    }

    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The frame and focus come from the style; picture and caption are placed here.
    QStyleOptionButton frame = option;
    frame.text.clear();
    frame.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, frame);

    QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    // Shifts the contents by the style's pressed offset, so glyph and caption move the way a plain
    // button's do.
    if (isDown() || isChecked())
        contents.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                           style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));

    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    // The pixmap is requested at the widget's device pixel ratio, and in the disabled mode when
    // the button is off.
    const QPixmap glyph = icon().pixmap(iconSize(), devicePixelRatio(), mode);
    const QSize glyphSize = glyph.deviceIndependentSize().toSize();
    const int textFlags = Qt::TextShowMnemonic;
    const QSize textSize = fontMetrics().size(textFlags, text());
    // Without a caption there is no gap, so the icon alone is centred.
    const int gap = text().isEmpty() ? 0 : 4;

    QRect glyphRect;
    QRect textRect;
    if (placement_ == GlyphTop) {
        // The glyph, gap and text are centred as one block. Example: contents height 40, glyph 16,
        // gap 4, text 14 gives top = contents.top() + (40 - 16 - 4 - 14) / 2, which is 3 px down.
        const int top = contents.top() + (contents.height() - glyphSize.height() - gap - textSize.height()) / 2;
        glyphRect = QRect(QPoint(contents.center().x() - glyphSize.width() / 2, top), glyphSize);
        textRect = QRect(contents.left(), glyphRect.bottom() + 1 + gap, contents.width(), textSize.height());
    } else {
        // The caption comes first and the glyph follows it; the pair is centred horizontally as
        // one block.
        const int left = contents.left() + (contents.width() - textSize.width() - gap - glyphSize.width()) / 2;
        textRect = QRect(QPoint(left, contents.top()), QSize(textSize.width(), contents.height()));
        glyphRect = QRect(QPoint(textRect.right() + 1 + gap, contents.center().y() - glyphSize.height() / 2), glyphSize);
    }
    painter.drawPixmap(glyphRect, glyph);
    style()->drawItemText(&painter, textRect, Qt::AlignCenter | textFlags, palette(), isEnabled(), text(),
                          QPalette::ButtonText);
}

} // namespace kuvot
