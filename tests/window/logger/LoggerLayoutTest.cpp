// The data logger window as laid out: every control with its kind, texts,
// state and font, inside the window and clear of its neighbours.
#include "support/MainWindowHarness.h"
#include "ui_LoggerWindow.h"
#include "window/LoggerWindow.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace kuvot;
using namespace kuvot::test;

namespace {

// Describes one expected control: its object name, exact class, parent object name, shown text,
// tool tip and state flags. pixels and bold default to the window's 13-pixel regular font.
struct LoggerControl {
    const char* name;
    const char* className;
    const char* parent;
    const char* text;
    const char* hint;
    const char* state; // "" or any of: disabled, readonly, checked
    int pixels = 13;
    bool bold = false;
};

void PrintTo(const LoggerControl& c, std::ostream* os)
{
    *os << c.name;
}

// The last test checks that every named control on the window or in a group box appears in this
// table, so a new control must be added here.
const LoggerControl kControls[] = {
    {"edFile", "QLineEdit", "TForm3", "", "", "readonly"},
    {"rgDaten", "QGroupBox", "TForm3", "Daten Anzeigen/Speichern als", "", ""},
    {"rgDaten0", "QRadioButton", "rgDaten", "Nur Anzeigen", "", ""},
    {"rgDaten1", "QRadioButton", "rgDaten", "ASCII", "", ""},
    {"rgDaten2", "QRadioButton", "rgDaten", "CSV", "", "checked"},
    {"rgStoreLogic", "QGroupBox", "TForm3", "Speichern bei Temperaturänderung oder Q", "", ""},
    {"rgStoreLogic0", "QRadioButton", "rgStoreLogic", "Aufsteigend", "", "checked"},
    {"rgStoreLogic1", "QRadioButton", "rgStoreLogic", "Absteigend", "", ""},
    {"rgStoreLogic2", "QRadioButton", "rgStoreLogic", "Änderung", "", ""},
    {"cbTimer", "QComboBox", "TForm3", "2Sec", "Abtastrate in Sekunden", ""},
    {"edTZ", "QLineEdit", "TForm3", ";", "Trennzeichen für CSV-Datensatz", "", 20, true},
    {"Label1", "QLabel", "TForm3", "Temp [°C]", "", ""},
    {"Label2", "QLabel", "TForm3", "Summe", "", ""},
    {"Label3", "QLabel", "TForm3", "SummeTK", "", ""},
    {"Label4", "QLabel", "TForm3", "ADCTemp", "", ""},
    {"Label5", "QLabel", "TForm3", "Q", "", ""},
    {"lblTemp", "QLabel", "TForm3", "0", "", ""},
    {"lblSumme", "QLabel", "TForm3", "0", "", ""},
    {"lblSummeTK", "QLabel", "TForm3", "0", "", ""},
    {"lblADCTemp", "QLabel", "TForm3", "0", "", ""},
    {"lblQ", "QLabel", "TForm3", "0", "", ""},
    {"Memo1", "QPlainTextEdit", "TForm3", "", "", "", 17},
    {"bbStart", "QPushButton", "TForm3", "Start Datenlogger", "Datei auswählen und Aufzeichnung starten", ""},
    {"bbStop", "QPushButton", "TForm3", "Stop Datenlogger", "Aufzeichnung beenden", "disabled"},
};

// The logger window as a person first sees it, beside its main window.
struct Window {
    MainWindowHarness h;
    std::unique_ptr<LoggerWindow> logger;
    Window()
    {
        h.open();
        // The logger is created with the main window passed in and then shown, because the checks
        // on visibility and geometry need a shown window.
        logger = std::make_unique<LoggerWindow>(h.window());
        logger->show();
    }
};

// Returns the text a person sees for each kind of widget: a group box's title, a push or radio
// button's caption, a combo box's current entry. Any other widget yields an empty string.
QString ShownText(QWidget* w)
{
    if (auto* box = qobject_cast<QGroupBox*>(w))
        return box->title();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->currentText();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
        return memo->toPlainText();
    return {};
}

class LoggerLayout : public ::testing::TestWithParam<LoggerControl> {};

TEST_P(LoggerLayout, ControlIsLaidOutAsListed)
{
    const LoggerControl& c = GetParam();
    // State is matched by substring, so "" means enabled, not read-only and not checked.
    const QString state = QString::fromLatin1(c.state);
    Window window;
    QWidget* w = window.logger->findChild<QWidget*>(c.name);
    ASSERT_NE(w, nullptr);
    EXPECT_STREQ(w->metaObject()->className(), c.className);
    EXPECT_EQ(w->parentWidget()->objectName(), c.parent);
    EXPECT_EQ(ShownText(w), QString::fromUtf8(c.text));
    EXPECT_EQ(w->toolTip(), QString::fromUtf8(c.hint));
    EXPECT_EQ(w->isEnabled(), !state.contains("disabled"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->font().pixelSize(), c.pixels);
    EXPECT_EQ(w->font().bold(), c.bold);
    // Every control must use this family, not only the window.
    EXPECT_EQ(w->font().family(), "MS Sans Serif");
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        EXPECT_EQ(edit->isReadOnly(), state.contains("readonly"));
    }
    if (auto* radio = qobject_cast<QRadioButton*>(w)) {
        EXPECT_EQ(radio->isChecked(), state.contains("checked"));
    }

    // Inside the client area, and clear of every other control on its parent.
    EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry())) << c.name;
    // Only named direct children are compared and Qt's internal "qt_" widgets are skipped, so
    // radio buttons are checked only against each other inside their group box.
    for (QWidget* other : w->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (other != w && !other->objectName().startsWith("qt_") && !other->objectName().isEmpty()) {
            EXPECT_FALSE(w->geometry().intersects(other->geometry())) << c.name << " overlaps "
                                                                       << other->objectName().toStdString();
        }
}

INSTANTIATE_TEST_SUITE_P(DataLogger, LoggerLayout, ::testing::ValuesIn(kControls),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LoggerLayoutWindow, ClientAreaPlaceCaptionAndTimerEntries)
{
    Window shown;
    LoggerWindow& window = *shown.logger;
    // Size and position are fixed pixel values, and equal minimum and maximum sizes mean the
    // window cannot be resized.
    EXPECT_EQ(window.size(), QSize(451, 449));
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "fixed border";
    EXPECT_EQ(window.pos(), QPoint(334, 530));
    EXPECT_EQ(window.windowTitle(), "Datenlogger");
    EXPECT_FALSE(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(window.windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_EQ(window.font().pixelSize(), 13);

    auto* timer = window.findChild<QComboBox*>("cbTimer");
    QStringList entries;
    for (int i = 0; i < timer->count(); ++i)
        entries << timer->itemText(i);
    // Ten entries from 1Sec to 10Sec. The box is editable, yet LoggerWindowTest shows that typed
    // text never becomes an entry.
    EXPECT_EQ(entries, QStringList({"1Sec", "2Sec", "3Sec", "4Sec", "5Sec", "6Sec", "7Sec", "8Sec", "9Sec", "10Sec"}));
    EXPECT_TRUE(timer->isEditable());
    EXPECT_EQ(window.findChild<QPlainTextEdit*>("Memo1")->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    std::set<QString> listed;
    for (const LoggerControl& c : kControls)
        listed.insert(c.name);
    // Visits every named widget whose parent is the window itself or a group box, which is exactly
    // where kControls places its entries.
    for (QWidget* w : window.findChildren<QWidget*>())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_")
            && (w->parentWidget() == &window || qobject_cast<QGroupBox*>(w->parentWidget()))) {
            EXPECT_TRUE(listed.count(w->objectName())) << "not in the list: " << w->objectName().toStdString();
        }
}

} // namespace
