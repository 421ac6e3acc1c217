#include "window/MainWindow.h"

#include "core/identity/IdFile.h"
#include "core/identity/IdNotFound.h"
#include "core/text/Translate.h"
#include "ui_MainWindow.h"

namespace kuvot {

void MainWindow::ShowIdEntry(std::uint16_t hardwareId)
{
    std::string date;
    std::string type;
    std::string legend;
    int tk = kNoTk;
    const QString path = ui->edPfadID->text();
    bool oversized = false;
    QString problem;
    // A wide path reaches every file name the person can type, on any system.
    if (IdFileLookup(std::filesystem::path(path.toStdU16String()), hardwareId, date, type, tk, legend, &oversized,
                     &problem)
        == 0) {
        ui->edID->setText(QString::number(hardwareId));
        ui->lblTypID->setText(QString::fromStdString(IdEntryCaption(type, legend, tk, date)));
    } else {
        ui->lblTypID->setText(T(kIdNotFoundText));
        // Every connect looks the ID up, mostly with no ID file at hand: only
        // a file refused for its size, which nobody would guess, is explained.
        for (const QString& line : IdNotFoundLines(oversized ? problem : QString()))
            log_.append(line);
    }
    // The label is laid out narrow; it grows with what it says.
    ui->lblTypID->adjustSize();
}

} // namespace kuvot
