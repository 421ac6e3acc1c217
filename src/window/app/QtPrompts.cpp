/*
 * Answers the prompts interface with modal dialogs parented to the active window, or to none when
 * no window is active. Each file dialog returns the first selected path, or an empty string when
 * it is cancelled, so callers take an empty string as no choice.
 */
#include "window/app/QtPrompts.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

namespace kuvot {

bool QtPrompts::askYesNo(const QString& text)
{
    // No is the default button, so pressing Enter answers No; only an explicit Yes returns true.
    return QMessageBox::warning(QApplication::activeWindow(), QStringLiteral("Info"), text,
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

void QtPrompts::inform(const QString& text)
{
    QMessageBox::information(QApplication::activeWindow(), QStringLiteral("Info"), text, QMessageBox::Ok);
}

void QtPrompts::warn(const QString& text)
{
    QMessageBox::warning(QApplication::activeWindow(), QStringLiteral("Info"), text, QMessageBox::Ok);
}

QString QtPrompts::openFileName(const QString& filter, const QString& defaultSuffix)
{
    QFileDialog dialog(QApplication::activeWindow(), QString(), QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // ExistingFile lets only a file that already exists be chosen.
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(defaultSuffix);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

QString QtPrompts::saveFileName(const QString& filter, const QString& defaultSuffix)
{
    QFileDialog dialog(QApplication::activeWindow(), QString(), QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    // Settings files are overwritten without a question.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

QString QtPrompts::recordFileName(const QString& filter, const QString& defaultSuffix, const QString& defaultName)
{
    QFileDialog dialog(QApplication::activeWindow(), QString(), QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // AnyFile with AcceptOpen allows naming a file that does not exist yet while still showing an
    // Open button; defaultName preselects the name.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultSuffix);
    dialog.selectFile(defaultName);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

void QtPrompts::beep(Beep)
{
    // The kind is ignored: every beep is the toolkit's one system beep.
    QApplication::beep();
}

void QtPrompts::openWebPage(const QString& address)
{
    QDesktopServices::openUrl(QUrl(address));
}

void QtPrompts::showError(const QString& message)
{
    QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("KUVMT"), message);
}

} // namespace kuvot
