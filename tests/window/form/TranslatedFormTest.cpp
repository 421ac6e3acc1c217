// The three windows in each language that has a catalogue (English): every
// text a person sees or hears is translated, and every caption still fits its
// control at the form's fixed size.
#include "core/text/Language.h"
#include "support/CatalogueFile.h"
#include "support/MainWindowHarness.h"
#include "window/EepromWindow.h"
#include "window/LoggerWindow.h"
#include "window/form/GlyphButton.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QToolButton>

#include <gtest/gtest.h>

#include <set>

using namespace kuvot;
using namespace kuvot::test;

namespace {

// One text of one control: "objectName.property" and what it says.
struct Shown {
    QString where;
    QString text;
    QWidget* control; // valid while its window lives
    bool caption; // drawn inside the control, so it has to fit
};

void Add(std::vector<Shown>& texts, QWidget* w, const char* property, const QString& text, bool caption = false)
{
    texts.push_back({w->objectName() + QLatin1Char('.') + QLatin1String(property), text, w, caption});
}

// Every text of a window and its controls, hidden ones included, in a fixed
// order.
std::vector<Shown> TextsOf(QWidget& window)
{
    std::vector<Shown> texts;
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* w : widgets) {
        if (w->isWindow())
            Add(texts, w, "windowTitle", w->windowTitle());
        Add(texts, w, "toolTip", w->toolTip());
        Add(texts, w, "accessibleName", w->accessibleName());
        Add(texts, w, "accessibleDescription", w->accessibleDescription());
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            Add(texts, w, "text", button->text(), true);
        if (auto* label = qobject_cast<QLabel*>(w))
            Add(texts, w, "text", label->text(), true);
        if (auto* group = qobject_cast<QGroupBox*>(w))
            Add(texts, w, "title", group->title(), true);
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            Add(texts, w, "placeholderText", edit->placeholderText());
        if (auto* box = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < box->count(); ++i)
                Add(texts, w, "item", box->itemText(i), true);
    }
    return texts;
}

bool HasWords(const QString& text)
{
    int letters = 0;
    for (const QChar c : text)
        letters += c.isLetter() ? 1 : 0;
    return letters >= 2;
}

// Labels that show values the program formats (versions, switching values),
// the same in every language.
const std::set<QString> kValueDisplays{"lblWVer", "lblHWID", "lblMax", "lblMin", "lblDiff", "lblDyn"};

// Texts the translator kept as they are on purpose (field names, units,
// "Info").
std::set<QString> KeptAsTheyAre(const QString& language)
{
    std::set<QString> kept;
    for (const CatalogueEntry& entry : ReadCatalogue(QStringLiteral(KUVOT_TRANSLATIONS "/kuvot_%1.ts").arg(language)))
        if (entry.finished && entry.translation == entry.source)
            kept.insert(entry.source);
    return kept;
}

// How many pixels a caption needs beyond what its control gives it; 0 when it
// fits.
int Overflow(const Shown& shown)
{
    QWidget* w = shown.control;
    const QFontMetrics metrics(w->font());
    QString text = shown.text;
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    int needed = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        needed = std::max(needed, metrics.horizontalAdvance(line));
    QStyle* style = w->style();
    int room = w->width();
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->wordWrap() || label->textFormat() == Qt::RichText)
            return 0;
        room = label->contentsRect().width() - 2 * label->margin() - std::max(0, label->indent());
    } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
        room -= style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w)
            + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
    } else if (auto* button = qobject_cast<QPushButton*>(w)) {
        QStyleOptionButton option;
        option.initFrom(button);
        room = style->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
        auto* glyph = qobject_cast<GlyphButton*>(w);
        if (!button->icon().isNull() && !(glyph && glyph->glyphPlacement() == GlyphButton::GlyphTop))
            room -= button->iconSize().width() + 4;
    } else if (qobject_cast<QGroupBox*>(w)) {
        room -= 2 * metrics.averageCharWidth();
    } else if (auto* box = qobject_cast<QComboBox*>(w)) {
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = box->isEditable();
        room = style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width();
    }
    return std::max(0, needed - room);
}

// The main window in the administrator's width, with its two service windows,
// built in one language.
struct Windows {
    explicit Windows(const QString& language)
    {
        SelectLanguage(language);
        h.settings().setValue("Admin", 1);
        h.open();
        eeprom = std::make_unique<EepromWindow>(h.window());
        logger = std::make_unique<LoggerWindow>(h.window());
    }
    ~Windows() { SelectLanguage(QStringLiteral("de")); }

    std::vector<Shown> texts()
    {
        std::vector<Shown> all = TextsOf(h.window());
        for (QWidget* other : {static_cast<QWidget*>(eeprom.get()), static_cast<QWidget*>(logger.get())})
            for (Shown& shown : TextsOf(*other))
                all.push_back(shown);
        return all;
    }

    MainWindowHarness h;
    std::unique_ptr<EepromWindow> eeprom;
    std::unique_ptr<LoggerWindow> logger;
};

// The languages with a catalogue of their own.
QStringList Translated()
{
    QStringList languages = Languages();
    languages.removeAll(QStringLiteral("de"));
    return languages;
}

} // namespace

TEST(TranslatedForm, NoTextIsLeftInGerman)
{
    std::vector<Shown> german;
    {
        Windows windows(QStringLiteral("de"));
        german = windows.texts();
    }
    ASSERT_FALSE(Translated().isEmpty());
    for (const QString& language : Translated()) {
        SCOPED_TRACE(language.toStdString());
        Windows windows(language);
        const std::vector<Shown> inLanguage = windows.texts();
        ASSERT_EQ(inLanguage.size(), german.size());
        const std::set<QString> kept = KeptAsTheyAre(language);
        ASSERT_FALSE(kept.empty()) << "no catalogue in " KUVOT_TRANSLATIONS;

        QStringList stillGerman;
        int changed = 0;
        for (std::size_t i = 0; i < inLanguage.size(); ++i) {
            ASSERT_EQ(inLanguage[i].where, german[i].where);
            if (!HasWords(german[i].text) || kValueDisplays.count(inLanguage[i].control->objectName()))
                continue;
            if (inLanguage[i].text != german[i].text)
                ++changed;
            else if (!kept.count(german[i].text))
                stillGerman << inLanguage[i].where + QStringLiteral(": ") + inLanguage[i].text;
        }
        EXPECT_TRUE(stillGerman.isEmpty()) << stillGerman.join('\n').toStdString();
        EXPECT_GT(changed, 200);
    }
}

// A caption that was cut off in German already is the form's own matter; one
// that a translation makes longer has to fit.
TEST(TranslatedForm, EveryCaptionFitsItsControl)
{
    std::vector<int> germanOverflow;
    {
        Windows windows(QStringLiteral("de"));
        for (const Shown& shown : windows.texts())
            germanOverflow.push_back(shown.caption ? Overflow(shown) : 0);
    }
    for (const QString& language : Translated()) {
        SCOPED_TRACE(language.toStdString());
        Windows windows(language);
        const std::vector<Shown> inLanguage = windows.texts();
        ASSERT_EQ(inLanguage.size(), germanOverflow.size());
        QStringList cut;
        for (std::size_t i = 0; i < inLanguage.size(); ++i)
            if (inLanguage[i].caption && HasWords(inLanguage[i].text))
                if (const int overflow = Overflow(inLanguage[i]); overflow > germanOverflow[i])
                    cut << QStringLiteral("%1 \"%2\": %3 px too wide")
                               .arg(inLanguage[i].where, inLanguage[i].text)
                               .arg(overflow);
        EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
    }
}
