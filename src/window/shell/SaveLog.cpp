#include "window/MainWindow.h"

#include "core/files/FileBytes.h"
#include "core/files/RegularFile.h"
#include "core/text/Prompts.h"
#include "core/text/Translate.h"
#include "ui_MainWindow.h"

#include <QMenu>

#include <memory>

namespace kuvot {

// The editor's own entries stay; saving the log comes after them.
void MainWindow::Memo1ContextPopup(const QPoint& at)
{
    const std::unique_ptr<QMenu> menu(ui->Memo1->createStandardContextMenu(at));
    menu->addSeparator();
    const QAction* save = menu->addAction(T("Protokoll speichern…"));
    if (menu->exec(ui->Memo1->viewport()->mapToGlobal(at)) != save)
        return;
    EventPump::HandlerScope scope(pump_);
    SaveLogClick();
}

// The log as a service technician hands it on: UTF-8, one line per message.
void MainWindow::SaveLogClick()
{
    const QString path = services_.prompts.saveFileName(T("Textdateien (*.txt)"), QStringLiteral("txt"));
    if (path.isEmpty())
        return;
    QString text = ui->Memo1->toPlainText();
    if (!text.isEmpty())
        text += QLatin1Char('\n');
    if (const QString reason = ReplaceFile(path, text.toUtf8().toStdString()); !reason.isEmpty())
        services_.prompts.showError(UnwritableFileLine(path, reason));
}

} // namespace kuvot
