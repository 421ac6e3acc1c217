#include "window/form/Resources.h"

#include "core/text/Translate.h"
#include "window/app/EventPump.h"
#include "window/form/Controls.h"
#include "window/form/UpDown.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QToolButton>
#include <QWidget>

namespace kuvot {

namespace {

// What a screen reader says for a control whose caption does not name it: an
// edit or spinner takes the caption of its group and, where several share a
// group, which of them it is. A spinner's arrows say which value they change.
struct AccessibleName {
    const char* control;
    const char* name;
};

const AccessibleName kAccessibleNames[] = {
    {"Chart1", QT_TRANSLATE_NOOP("KUVOT", "Diagramm Referenzwerte")},
    {"Chart2", QT_TRANSLATE_NOOP("KUVOT", "Diagramm Maxima")},
    {"Memo1", QT_TRANSLATE_NOOP("KUVOT", "Meldungen")},
    {"pbAktiv", QT_TRANSLATE_NOOP("KUVOT", "Fortschritt")},
    {"edComment", QT_TRANSLATE_NOOP("KUVOT", "Beschreibung zur Einstellung")},
    {"edMinTime", QT_TRANSLATE_NOOP("KUVOT", "Ausg. Mindestzeit")},
    {"udMinTime", QT_TRANSLATE_NOOP("KUVOT", "Ausg. Mindestzeit")},
    {"tbZyklen", QT_TRANSLATE_NOOP("KUVOT", "Mess-Zyklen, von schnell bis genau")},
    {"edPfadID", QT_TRANSLATE_NOOP("KUVOT", "Pfad der ID-Datei")},
    {"edID", QT_TRANSLATE_NOOP("KUVOT", "ID")},
    {"bbRead", QT_TRANSLATE_NOOP("KUVOT", "Alle Daten aus dem Gerät auslesen")},
    {"sbAbfrage", QT_TRANSLATE_NOOP("KUVOT", "Gerät dauernd auslesen")},
    {"bbSearchCom", QT_TRANSLATE_NOOP("KUVOT", "Dongle suchen")},
    {"cbCom", QT_TRANSLATE_NOOP("KUVOT", "Dongle")},
    {"cbZyklenDynamic", QT_TRANSLATE_NOOP("KUVOT", "Setup, Anpassung der Mess-Zyklen")},
    {"edWaitACQ0", QT_TRANSLATE_NOOP("KUVOT", "Setup, Verzögerung bis zur ADC-Messung CH0")},
    {"udWaitACQ0", QT_TRANSLATE_NOOP("KUVOT", "Setup, Verzögerung bis zur ADC-Messung CH0")},
    {"edWaitACQ1", QT_TRANSLATE_NOOP("KUVOT", "Setup, Verzögerung bis zur ADC-Messung CH1")},
    {"udWaitACQ1", QT_TRANSLATE_NOOP("KUVOT", "Setup, Verzögerung bis zur ADC-Messung CH1")},
    {"edWaitACQ2", QT_TRANSLATE_NOOP("KUVOT", "Setup, Verzögerung bis zur ADC-Messung CH2")},
    {"udWaitACQ2", QT_TRANSLATE_NOOP("KUVOT", "Setup, Verzögerung bis zur ADC-Messung CH2")},
    {"edTempKomp", QT_TRANSLATE_NOOP("KUVOT", "Setup, Steigung (Faktor) für Temp.Komp.")},
    {"udTempKomp", QT_TRANSLATE_NOOP("KUVOT", "Setup, Steigung (Faktor) für Temp.Komp.")},
    {"cbOutTyp", QT_TRANSLATE_NOOP("KUVOT", "Setup, Schaltausgangstyp")},
    {"edADC_TempRef", QT_TRANSLATE_NOOP("KUVOT", "Setup, Temperatur-Referenzwert")},
    {"udADC_TempRef", QT_TRANSLATE_NOOP("KUVOT", "Setup, Temperatur-Referenzwert")},
    {"edOffsetMax", QT_TRANSLATE_NOOP("KUVOT", "Schaltpegel statisch, Offset LevelMax")},
    {"udOffsetMax", QT_TRANSLATE_NOOP("KUVOT", "Schaltpegel statisch, Offset LevelMax")},
    {"edSteigungMax", QT_TRANSLATE_NOOP("KUVOT", "Schaltpegel statisch, Steigung LevelMax")},
    {"udSteigungMax", QT_TRANSLATE_NOOP("KUVOT", "Schaltpegel statisch, Steigung LevelMax")},
    {"edOffsetMin", QT_TRANSLATE_NOOP("KUVOT", "Schaltpegel statisch, Offset LevelMin")},
    {"udOffsetMin", QT_TRANSLATE_NOOP("KUVOT", "Schaltpegel statisch, Offset LevelMin")},
    {"edSteigungMin", QT_TRANSLATE_NOOP("KUVOT", "Schaltpegel statisch, Steigung LevelMin")},
    {"udSteigungMin", QT_TRANSLATE_NOOP("KUVOT", "Schaltpegel statisch, Steigung LevelMin")},
    {"edOffsetDyn", QT_TRANSLATE_NOOP("KUVOT", "Schaltpegel dynamisch, Offset")},
    {"udOffsetDyn", QT_TRANSLATE_NOOP("KUVOT", "Schaltpegel dynamisch, Offset")},
    {"edSteigungDyn", QT_TRANSLATE_NOOP("KUVOT", "Schaltpegel dynamisch, Schaltpegel")},
    {"udSteigungDyn", QT_TRANSLATE_NOOP("KUVOT", "Schaltpegel dynamisch, Schaltpegel")},
    {"edPoti0", QT_TRANSLATE_NOOP("KUVOT", "Poti Werte, Poti0")},
    {"udPoti0", QT_TRANSLATE_NOOP("KUVOT", "Poti Werte, Poti0")},
    {"edPoti1", QT_TRANSLATE_NOOP("KUVOT", "Poti Werte, Poti1")},
    {"udPoti1", QT_TRANSLATE_NOOP("KUVOT", "Poti Werte, Poti1")},
    {"edPoti2", QT_TRANSLATE_NOOP("KUVOT", "Poti Werte, Poti2")},
    {"udPoti2", QT_TRANSLATE_NOOP("KUVOT", "Poti Werte, Poti2")},
    {"edRef1", QT_TRANSLATE_NOOP("KUVOT", "Referenzwerte, Maximalwert")},
    {"udRef1", QT_TRANSLATE_NOOP("KUVOT", "Referenzwerte, Maximalwert")},
    {"edRef0", QT_TRANSLATE_NOOP("KUVOT", "Referenzwerte, Minimalwert")},
    {"udRef0", QT_TRANSLATE_NOOP("KUVOT", "Referenzwerte, Minimalwert")},
};

// The main window is a window to a screen reader, named by its title, not
// an unnamed filler.
class WindowAccessible final : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}
};

// A caption's "&" marks the key of a shortcut; "&&" stands for the sign itself.
QString WithoutMnemonic(const QString& caption)
{
    QString out;
    for (int i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        out += caption[i];
    }
    return out;
}

// A button's accessible press, and a toggle button's toggle, is a click, and
// comes when a click would: an operation that runs holds it until its end,
// as it holds the person's other input. The toolkit's own press clicks on a
// timer that fires inside the operation's waits, and its toggle only flips
// the state without the click handler.
class ButtonAccessible final : public QAccessibleWidget {
public:
    ButtonAccessible(QAbstractButton* button, EventPump& pump)
        : QAccessibleWidget(button, QAccessible::Button), pump_(pump)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        const QString own = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && own.isEmpty())
            return WithoutMnemonic(button()->text());
        return own;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = button()->isDown();
        s.checkable = button()->isCheckable();
        s.checked = button()->isChecked();
        if (const auto* push = qobject_cast<const QPushButton*>(button()))
            s.defaultButton = push->isDefault();
        return s;
    }
    QStringList actionNames() const override
    {
        if (button()->isCheckable())
            return {toggleAction(), pressAction()};
        return {pressAction()};
    }
    void doAction(const QString& action) override
    {
        if (!actionNames().contains(action) || !button()->isEnabled())
            return;
        QAbstractButton* target = button();
        pump_.deliver(nullptr, [target] { target->click(); });
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }

    EventPump& pump_;
};

// Makes `ours` the view of its button. With a screen reader on from the
// start, the form's captions have already made the toolkit create and keep
// its own view of the button; registering beside it would leave that one
// reachable under the id the reader was told, with the press that bypasses
// the pump, so it goes first.
void Register(QAccessibleInterface* ours)
{
    if (QAccessibleInterface* kept = QAccessible::queryAccessibleInterface(ours->object()))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(kept));
    QAccessible::registerAccessibleInterface(ours);
}

QAccessibleInterface* FormAccessibleFactory(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (className == QLatin1String("kuvot::MainWindow"))
        return new WindowAccessible(widget);
    return nullptr;
}

} // namespace

void InstallFormAccessibility()
{
    static bool installed = false;
    if (!installed)
        QAccessible::installFactory(FormAccessibleFactory);
    installed = true;
}

void ApplyFormAccessibility(QWidget& window)
{
    const QHash<QString, QWidget*> controls = ControlsByName(window);
    for (const AccessibleName& entry : kAccessibleNames) {
        QWidget* control = controls.value(QLatin1String(entry.control));
        if (!control)
            continue;
        const QString name = T(entry.name);
        control->setAccessibleName(name);
        if (auto* spinner = qobject_cast<UpDown*>(control)) {
            spinner->upButton()->setAccessibleName(T("%1 erhöhen").arg(name));
            spinner->downButton()->setAccessibleName(T("%1 verringern").arg(name));
        }
    }
    // The parts a control is built of say whose they are.
    for (QComboBox* box : window.findChildren<QComboBox*>()) {
        if (box->lineEdit())
            box->lineEdit()->setAccessibleName(box->accessibleName());
        box->view()->setAccessibleName(box->accessibleName());
    }
    for (QAbstractScrollArea* area : window.findChildren<QAbstractScrollArea*>()) {
        const QString name = area->accessibleName();
        area->viewport()->setAccessibleName(name);
        area->verticalScrollBar()->setAccessibleName(T("%1 senkrecht blättern").arg(name));
        area->horizontalScrollBar()->setAccessibleName(T("%1 waagrecht blättern").arg(name));
    }
}

void RouteAccessiblePresses(QWidget& window, EventPump& pump)
{
    // The toolkit's own kinds come before any factory of ours, so these views
    // are registered for their buttons directly.
    for (QPushButton* button : window.findChildren<QPushButton*>())
        Register(new ButtonAccessible(button, pump));
    for (QToolButton* button : window.findChildren<QToolButton*>())
        if (button->isCheckable())
            Register(new ButtonAccessible(button, pump));
}

} // namespace kuvot
