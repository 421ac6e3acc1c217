#include "shell/Formmain.h"

#include "identity/IdFile.h"
#include "shell/Fill.h"
#include "shell/Translate.h"
#include "ui_Formmain.h"

namespace kuvot {

void TForm1::ShowIdEntry(std::uint16_t hardwareId)
{
    std::string date;
    std::string type;
    std::string legend;
    int tk = kNoTk;
    const QString path = ui->edPfadID->text();
    bool oversized = false;
    // A wide path reaches every file name the person can type, on any system.
    if (IdFileLookup(std::filesystem::path(path.toStdU16String()), hardwareId, date, type, tk, legend, &oversized)
        == 0) {
        ui->edID->setText(QString::number(hardwareId));
        ui->lblTypID->setText(QString::fromStdString(IdEntryCaption(type, legend, tk, date)));
    } else {
        ui->lblTypID->setText(QString::fromUtf8(kIdNotFoundText));
        log_.append(QString::fromUtf8(kIdNotFoundText));
        // Not found only because it was not read: the user would not guess.
        if (oversized)
            log_.append(Fill(T("Die ID-Datei ist größer als %d MiB und wurde nicht gelesen."),
                             {static_cast<qulonglong>(kIdFileMaxMiB)}));
    }
    // The label is laid out narrow; it grows with what it says.
    ui->lblTypID->adjustSize();
}

} // namespace kuvot
