#include "window/MainWindow.h"

#include "core/settings/FileBytes.h"
#include "core/settings/SettingsFile.h"
#include "core/text/Prompts.h"
#include "core/text/Translate.h"
#include "ui_MainWindow.h"

#include <QFileInfo>

namespace kuvot {

void MainWindow::bbLoadClick()
{
    const QString settingsFilter = T("Einstellungen (*.ini)");
    const QString path = services_.prompts.openFileName(settingsFilter + QStringLiteral(";;") + settingsFilter,
                                                        QStringLiteral("ini"));
    if (path.isEmpty())
        return;
    // A file that cannot be read loads like an empty one.
    const SettingsValues values = ReadSettings(ReadFileBytes(path).value_or(std::string()));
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
    // The lines of the file that are not ours stay as they were; a file that
    // exists but cannot be read is not overwritten with ours alone.
    const std::optional<std::string> former = QFileInfo::exists(path) ? ReadFileBytes(path) : std::string();
    if (!former
        || !ReplaceFileBytes(path, WriteSettings(*former, ui->lblHWID->text(), state_.DeviceImage,
                                                 ui->edComment->text())))
        services_.prompts.showError(T("Die Datei \"%1\" konnte nicht gespeichert werden.").arg(path));
}

} // namespace kuvot
