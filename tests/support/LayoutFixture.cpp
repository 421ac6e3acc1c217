/*
 * Reads a window's control list from a text file and checks each listed widget of a live window
 * against its entry: class, parent, geometry, text, hint, state, font and the settings of each
 * widget kind. LoadControls turns each line into a Control. ExpectLaidOutAsListed finds that
 * control by name and compares it field by field. NamedControls returns the named widgets of the
 * window and its groups, for comparison with the list.
 */
#include "support/LayoutFixture.h"

#include "window/form/GlyphButton.h"
#include "window/form/UpDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSlider>
#include <QTextStream>

#include <gtest/gtest.h>

#include <string>

namespace kuvot::test {

namespace {

// Returns the text a person sees for each widget kind and empty for any other kind, so such a
// control's entry must list an empty text.
QString ShownText(const QWidget* w)
{
    if (auto* box = qobject_cast<const QGroupBox*>(w))
        return box->title();
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text();
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(w))
        return edit->text();
    if (auto* combo = qobject_cast<const QComboBox*>(w))
        return combo->currentText();
    if (auto* memo = qobject_cast<const QPlainTextEdit*>(w))
        return memo->toPlainText();
    return {};
}

} // namespace

void PrintTo(const Control& control, std::ostream* os)
{
    *os << control.name.toStdString();
}

std::vector<Control> LoadControls(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    std::vector<Control> controls;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        // Skips blank lines and lines starting with #; a # after leading spaces is not skipped.
        if (line.trimmed().isEmpty() || line.startsWith('#'))
            continue;
        const QStringList fields = line.split('|');
        Control c;
        // QStringList::value gives an empty string for a missing field, so a line with fewer than
        // seven fields still loads, with the rest left empty.
        c.name = fields.value(0).trimmed();
        c.className = fields.value(1).trimmed();
        c.parent = fields.value(2).trimmed();
        // An empty geometry field splits into one empty string, which becomes a single 0.
        for (const QString& n : fields.value(3).split(','))
            c.geometry.append(n.trimmed().toInt());
        c.text = fields.value(4).trimmed();
        c.hint = fields.value(5).trimmed();
        // Particulars are separated by semicolons; "bold;px=12" gives bold with an empty value,
        // which has() still finds, and px with 12.
        for (const QString& item : fields.value(6).split(';', Qt::SkipEmptyParts)) {
            const QString trimmed = item.trimmed();
            const qsizetype eq = trimmed.indexOf('=');
            if (eq < 0)
                c.particulars[trimmed] = QString();
            else
                c.particulars[trimmed.left(eq)] = trimmed.mid(eq + 1);
        }
        controls.push_back(c);
    }
    return controls;
}

void ExpectLaidOutAsListed(QWidget& window, const Control& c)
{
    QWidget* w = window.findChild<QWidget*>(c.name);
    // A failed ASSERT returns from this function only, and the calling test goes on.
    ASSERT_NE(w, nullptr) << "no control " << c.name.toStdString();
    // Polishing first applies the style, so the font and palette read below are the ones on
    // screen.
    w->ensurePolished();

    EXPECT_STREQ(w->metaObject()->className(), qPrintable(c.className));
    ASSERT_NE(w->parentWidget(), nullptr);
    EXPECT_EQ(w->parentWidget()->objectName().toStdString(), c.parent.toStdString());

    const QRect g = w->geometry();
    EXPECT_EQ(g.x(), c.geometry.value(0));
    EXPECT_EQ(g.y(), c.geometry.value(1));
    if (c.geometry.size() == 4) {
        EXPECT_EQ(g.width(), c.geometry.value(2));
        EXPECT_EQ(g.height(), c.geometry.value(3));
    } else {
        // Sized to its text: the design text fits, and the label stays in its group.
        EXPECT_GE(g.width(), w->sizeHint().width());
        // right() is x + width - 1, so the last column must lie inside the parent's width.
        EXPECT_LE(g.right(), w->parentWidget()->width() - 1);
    }

    EXPECT_EQ(ShownText(w).toStdString(), c.text.toStdString());
    EXPECT_EQ(w->toolTip().toStdString(), c.hint.toStdString());

    EXPECT_EQ(w->isEnabled(), !c.has("disabled"));
    EXPECT_EQ(w->isHidden(), c.has("hidden"));

    const QFont font = w->font();
    // A font set in points has pixelSize -1 and so fails against the list's default of 14.
    EXPECT_EQ(font.pixelSize(), c.value("px", "14").toInt());
    EXPECT_EQ(font.bold(), c.has("bold"));
    EXPECT_EQ(font.family().toStdString(), c.value("family", "MS Sans Serif").toStdString());
    if (c.has("color")) {
        EXPECT_EQ(w->palette().color(w->foregroundRole()), QColor(c.value("color")));
    }

    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        EXPECT_EQ(edit->isReadOnly(), c.has("readonly"));
    }

    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        EXPECT_EQ(!button->icon().isNull(), c.has("glyph"));
        // A picture of another size would be scaled on every paint.
        if (c.has("glyph")) {
            EXPECT_TRUE(button->icon().availableSizes().contains(button->iconSize()));
        }
        // A check box is checkable by default, so the checkable particular is not compared for it;
        // no button of any kind may start checked.
        if (!qobject_cast<QCheckBox*>(w)) {
            EXPECT_EQ(button->isCheckable(), c.has("checkable"));
        }
        EXPECT_FALSE(button->isChecked());
    }
    if (auto* button = qobject_cast<GlyphButton*>(w)) {
        const QString place = c.value("glyph");
        // Any glyph value other than top or right, including none, expects the glyph on the left.
        const auto expected = place == "top"     ? GlyphButton::GlyphTop
                              : place == "right" ? GlyphButton::GlyphRight
                                                 : GlyphButton::GlyphLeft;
        EXPECT_EQ(button->glyphPlacement(), expected);
    }

    if (auto* ud = qobject_cast<UpDown*>(w)) {
        EXPECT_EQ(ud->minimum(), c.value("min").toInt());
        EXPECT_EQ(ud->maximum(), c.value("max").toInt());
        EXPECT_EQ(ud->singleStep(), c.value("step").toInt());
        EXPECT_EQ(ud->position(), c.value("pos").toInt());
        EXPECT_FALSE(ud->wrap());
        if (c.has("linked")) {
            ASSERT_NE(ud->associate(), nullptr);
            EXPECT_EQ(ud->associate()->objectName().toStdString(), c.value("linked").toStdString());
            // The linked edit must show the position as plain decimal digits, for example 47 as
            // "47".
            EXPECT_EQ(ud->associate()->text().toStdString(), std::to_string(ud->position()));
        } else {
            EXPECT_EQ(ud->associate(), nullptr);
        }
    }
    if (auto* slider = qobject_cast<QSlider*>(w)) {
        EXPECT_EQ(slider->minimum(), c.value("min").toInt());
        EXPECT_EQ(slider->maximum(), c.value("max").toInt());
        EXPECT_EQ(slider->singleStep(), c.value("step").toInt());
        EXPECT_EQ(slider->value(), c.value("pos").toInt());
        EXPECT_EQ(slider->orientation(), Qt::Vertical);
        // "schnell" is written at the top: the smallest value sits there.
        EXPECT_TRUE(slider->invertedAppearance());
        EXPECT_EQ(slider->tickPosition(), QSlider::TicksRight);
        EXPECT_EQ(slider->tickInterval(), 1);
    }
    if (auto* bar = qobject_cast<QProgressBar*>(w)) {
        EXPECT_EQ(bar->minimum(), c.value("min").toInt());
        EXPECT_EQ(bar->maximum(), c.value("max").toInt());
    }
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        // Both sides are joined with |, so any difference in order or count shows as one differing
        // text; a missing items particular expects an empty box.
        EXPECT_EQ(items.join('|').toStdString(), c.value("items").split(',', Qt::SkipEmptyParts).join('|').toStdString());
        EXPECT_EQ(combo->isEditable(), c.has("editable"));
        EXPECT_EQ(combo->maxVisibleItems(), 4);
        EXPECT_EQ(combo->currentIndex(), -1);
    }
    if (auto* label = qobject_cast<QLabel*>(w)) {
        EXPECT_EQ(bool(label->alignment() & Qt::AlignRight), c.has("align"));
        EXPECT_EQ(!label->pixmap().isNull(), c.has("picture"));
        if (c.has("picture")) {
            // The pixmap must already have the label's size, and scaled contents is on only when
            // the entry lists a picture.
            EXPECT_EQ(label->pixmap().size(), label->size());
        }
        EXPECT_EQ(label->hasScaledContents(), c.has("picture"));
    }
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
        EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        EXPECT_FALSE(memo->isReadOnly());
    }
}

std::vector<QWidget*> NamedControls(QWidget& window)
{
    std::vector<QWidget*> controls;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        QWidget* parent = w->parentWidget();
        // Skips unnamed widgets and Qt's internal qt_ ones.
        if (w->objectName().isEmpty() || w->objectName().startsWith("qt_"))
            continue;
        // findChildren searches at every depth, so only widgets whose parent is the window itself
        // or a group box are kept; parts inside other widgets drop out.
        if (parent == &window || qobject_cast<QGroupBox*>(parent))
            controls.push_back(w);
    }
    return controls;
}

} // namespace kuvot::test
