#include "window/MainWindow.h"

#include "core/text/Prompts.h"
#include "core/text/Translate.h"
#include "ui_MainWindow.h"
#include "window/EepromWindow.h"
#include "window/app/Preferences.h"

#include <QSettings>

namespace kuvot {

namespace {
// The maker's page, opened by a click on the logo.
const char* const kMakerWebPage = "https://www.korvendal.de";
} // namespace

bool MainWindow::StoreMode(const QString& name, bool on)
{
    QSettings& store = services_.settings;
    if (StoreWritable(store)) {
        store.setValue(name, on ? 1 : 0);
        store.sync();
        if (store.status() == QSettings::NoError)
            return true;
    }
    services_.prompts.showError(T("Die Einstellung \"%1\" konnte nicht gespeichert werden.").arg(name));
    return false;
}

// Service switches typed into the log. Each test is a plain substring test on
// one snapshot taken before the key, so several can fire on one key press, in
// this order; a message step clears the log, so the last message stays.
void MainWindow::Memo1KeyDown()
{
    const QString text = ui->Memo1->toPlainText().toLower();
    const auto has = [&text](const char* word) { return text.contains(QLatin1String(word)); };
    const auto say = [this](const QString& message) {
        log_.clear();
        log_.append(message);
    };
    // The line says what was done, so it comes only once the store took the
    // switch; a refusal leaves the log cleared for its error box.
    const auto store = [this](const char* name, bool on, const QString& message) {
        log_.clear();
        if (!StoreMode(QString::fromLatin1(name), on))
            return false;
        log_.append(message);
        return true;
    };
    // Switched by the administrator command; unlike the start with the stored
    // mode on, the two calibration buttons stay as they are.
    const auto switchAdmin = [this](bool on) {
        state_.AdminMode = on;
        for (QWidget* control : std::initializer_list<QWidget*>{ui->gbRef, ui->gbSetup, ui->gbLevel, ui->gbLevelDyn,
                                                                ui->gbPoti, ui->gbUpdate, ui->gbID, ui->bInfo,
                                                                ui->bMess, ui->lblTypID})
            control->setVisible(on);
        SetWindowWidth();
    };

    if (has("pebbles") && has("no")) {
        if (!store("Warning", false, T("Warnhinweise wurden deaktiviert !")))
            return;
        state_.WarningsEnabled = false;
    }
    if (has("pebbles") && has("yes")) {
        if (!store("Warning", true, T("Warnhinweise wurden aktiviert !")))
            return;
        state_.WarningsEnabled = true;
    }
    if (has("crest") && has("yes")) {
        if (!store("Admin", true, T("... wurde aktiviert !")))
            return;
        switchAdmin(true);
    }
    if (has("crest") && has("no")) {
        if (!store("Admin", false, T("... wurde deaktiviert !")))
            return;
        switchAdmin(false);
    }
    if (has("harbor"))
        ui->gbUpdate->setVisible(true);
    if (has("tundra")) {
        // Made on first use: most runs never open it, and start quicker without it.
        auto* eeprom = findChild<EepromWindow*>();
        if (!eeprom)
            eeprom = new EepromWindow(*this);
        eeprom->show();
        eeprom->raise();
        eeprom->activateWindow();
    }
    if (has("lumen")) {
        say(T("Datenausgabe wurde temporär aktiviert !"));
        state_.DebugTrace = true;
    }
}

void MainWindow::Image3Click()
{
    services_.prompts.openWebPage(QString::fromLatin1(kMakerWebPage));
}

} // namespace kuvot
