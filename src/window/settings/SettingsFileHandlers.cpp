#include "window/MainWindow.h"

#include "core/files/RegularFile.h"
#include "core/settings/SettingsFile.h"
#include "core/settings/SettingsFileSave.h"
#include "core/text/Prompts.h"
#include "core/text/Translate.h"
#include "ui_MainWindow.h"

namespace kuvot {

void MainWindow::bbLoadClick()
{
    const QString settingsFilter = T("Einstellungen (*.ini)");
    const QString path = services_.prompts.openFileName(settingsFilter + QStringLiteral(";;") + settingsFilter,
                                                        QStringLiteral("ini"));
    if (path.isEmpty())
        return;
    // A folder, a device or a file far too large leaves the editors as they
    // are, with the reason: loaded as empty, it would put zeros before the person.
    const FileRead read = ReadRegularFile(path, kSettingsFileMaxBytes);
    if (!read.bytes) {
        services_.prompts.showError(UnreadableFileLine(path, read.reason));
        return;
    }
    const SettingsValues values = ReadSettings(*read.bytes);
    ui->lblHWID->setText(values.hwid);
    for (std::size_t i = 0; i < kSettingsBytes.size(); ++i)
        state_.DeviceImage[kSettingsBytes[i].field] = values.bytes[i];
    ui->edComment->setText(values.legend);
    log_.append(SettingsVersionLine(values.version));
    SetFormA();
}

void MainWindow::bbSaveClick()
{
    set_var();
    const QString path = services_.prompts.saveFileName(T("Einstellungen (*.ini)"), QStringLiteral("ini"));
    if (path.isEmpty())
        return;
    const QString reason = SaveSettingsFile(path, ui->lblHWID->text(), state_.DeviceImage, ui->edComment->text());
    if (!reason.isEmpty())
        services_.prompts.showError(UnwritableFileLine(path, reason));
}

} // namespace kuvot
