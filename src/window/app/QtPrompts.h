/*
 * Declares the interactive implementation of the prompts interface, with one override per prompt,
 * each shown as a modal toolkit dialog; UnattendedPrompts answers the same interface without a
 * person.
 */
#pragma once

#include "core/text/Prompts.h"

class QWidget;

namespace kuvot {

class QtPrompts final : public Prompts {
public:
    bool askYesNo(const QString& text) override;
    void inform(const QString& text) override;
    void warn(const QString& text) override;
    QString openFileName(const QString& filter, const QString& defaultSuffix) override;
    QString saveFileName(const QString& filter, const QString& defaultSuffix) override;
    QString recordFileName(const QString& filter, const QString& defaultSuffix, const QString& defaultName) override;
    void beep(Beep kind) override;
    void openWebPage(const QString& address) override;
    void showError(const QString& message) override;
};

} // namespace kuvot
