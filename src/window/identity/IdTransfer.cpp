/*
 * Sends a numeric ID, and the TK that the ID file gives for it, to the sensor. The ID typed by the
 * person must be a whole number in 0-65535, and a path to the ID file must be set. The ID is
 * looked up in that file for its date, type, TK and legend. IdTransferExchange does the transfer
 * and calls back into the window: it asks for the link handle only when it needs it, reports every
 * cell when the debug trace is on, and says whether the ID held. The caption and the TK line are
 * built from what the lookup filled in.
 */
#include "window/MainWindow.h"

#include "core/identity/IdFile.h"
#include "core/identity/IdNotFound.h"
#include "core/identity/IdTransferExchange.h"
#include "core/text/ActionQuestions.h"
#include "core/text/Prompts.h"
#include "core/text/Translate.h"
#include "ui_MainWindow.h"

namespace kuvot {

namespace {
// The ID range 0-65535 is what the error texts below promise.
constexpr int kHighestId = 65535;
} // namespace

void MainWindow::bbSendIDClick()
{
    // Always asked: the ID names the sensor for good, warnings or not.
    if (!services_.prompts.askYesNo(T(ActionQuestion::SendId)))
        return;
    bool number = false;
    // toInt reports failure for empty text and for text such as "12a". Only the number check
    // catches those.
    const int id = ui->edID->text().toInt(&number);
    if (!number) {
        services_.prompts.warn(T("FEHLER:\nDie eingetragene ID ist keine ganze Zahl!\n\n(Bereich 0-65535)\n"));
        return;
    }
    // A text such as "-1" parses as a number and is refused here by its range.
    if (id < 0 || id > kHighestId) {
        services_.prompts.warn(T("FEHLER:\nDie eingetragene ID ist falsch!\n\n(Bereich 0-65535)\n"));
        return;
    }
    const QString path = ui->edPfadID->text();
    if (path.isEmpty()) {
        services_.prompts.warn(T("FEHLER:\nKein Pfad für die ID-Datei eingetragen !!!\n"));
        return;
    }

    std::string date;
    std::string type;
    std::string legend;
    // The TK stays kNoTk unless the lookup fills it in, and that value later decides whether any
    // TK line is written.
    int tk = kNoTk;
    // A wide path reaches every file name the person can type, on any system.
    QString problem;
    // A result of -1 means no usable entry, and problem then carries the reason that
    // IdNotFoundLines turns into log lines.
    const int found =
        IdFileLookup(std::filesystem::path(path.toStdU16String()), id, date, type, tk, legend, nullptr, &problem);
    log_.clear();
    if (found == -1) {
        ui->lblTypID->setText(T(kIdNotFoundText));
        ui->lblTypID->adjustSize();
        for (const QString& line : IdNotFoundLines(problem))
            log_.append(line);
        return;
    }

    ui->bbSendID->setEnabled(false);
    // Cells are logged only while DebugTrace is set, and that is checked on each call.
    const CellTrace trace = [this](std::uint8_t cell, std::uint8_t value) {
        if (state_.DebugTrace)
            log_.append(CellLine(cell, value));
    };
    // The link is opened lazily, at the moment the exchange asks for a handle, not before the
    // lookup.
    const auto handle = [this] {
        EnsureLinkOpen();
        return state_.LinkHandle;
    };
    // Captures id, type, legend, tk and date by reference. The caption therefore shows the values
    // the lookup produced, whether the ID held or not.
    const auto idWritten = [&](bool held) {
        if (held) {
            log_.append(T("Die ID wurde richtig übertragen."));
            ui->lblHWID->setText(QString::number(id));
        } else {
            log_.append(T("Die ID wurde nicht oder falsch übertragen!!!"));
        }
        ui->lblTypID->setText(QString::fromStdString(IdEntryCaption(type, legend, tk, date)));
        ui->lblTypID->adjustSize();
    };
    const IdTransferOutcome outcome =
        IdTransferExchange(link_, handle, id, tk, state_.AnswerBuffer, trace, idWritten);
    // With no TK from the file, no TK line is written at all.
    if (tk != kNoTk) {
        if (outcome.tkHeld) {
            log_.append(T("Temperatur TK wurde richtig übertragen."));
            // What the sensor now holds: a TK beyond the spinner's 0-255
            // would otherwise show (and be sent again) as 255.
            ui->udTempKomp->setPosition(static_cast<std::uint8_t>(tk));
            // Runs the spinner's own handler, so the new position is acted on as after a change
            // made by hand.
            udTempKompClick();
        } else {
            log_.append(T("Temperatur TK wurde nicht oder falsch übertragen!!!"));
        }
    }
    ui->bbSendID->setEnabled(true);
}

void MainWindow::edPfadIDDblClick()
{
    // Only the filter is passed and no default suffix. A cancelled dialog returns empty and leaves
    // the path unchanged.
    const QString path = services_.prompts.openFileName(QStringLiteral(" (*.json)"), QString());
    if (!path.isEmpty())
        ui->edPfadID->setText(path);
}

} // namespace kuvot
