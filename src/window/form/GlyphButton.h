#pragma once

#include <QPushButton>

namespace kuvot {

// A push button whose picture may sit on its right or above its caption;
// QPushButton itself only puts it on the left.
class GlyphButton : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(GlyphPlacement glyphPlacement READ glyphPlacement WRITE setGlyphPlacement)

public:
    enum GlyphPlacement { GlyphLeft, GlyphRight, GlyphTop };
    Q_ENUM(GlyphPlacement)

    explicit GlyphButton(QWidget* parent = nullptr);

    GlyphPlacement glyphPlacement() const { return placement_; }
    void setGlyphPlacement(GlyphPlacement placement);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    GlyphPlacement placement_ = GlyphLeft;
};

} // namespace kuvot
