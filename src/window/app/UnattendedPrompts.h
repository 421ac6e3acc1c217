#pragma once

#include "core/text/Prompts.h"

namespace kuvot {

// For a run that nobody watches (the program told to quit as soon as it is
// shown): nothing waits for a person. Questions are answered No, as a closed
// box would answer them, file choices are cancelled, and what would be shown
// goes to the error output instead.
class UnattendedPrompts final : public Prompts {
public:
    bool askYesNo(const QString& text) override;
    void inform(const QString& text) override;
    void warn(const QString& text) override { inform(text); }
    QString openFileName(const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&) override { return {}; }
    QString recordFileName(const QString&, const QString&, const QString&) override { return {}; }
    void beep(Beep) override {}
    void openWebPage(const QString&) override {}
    void showError(const QString& message) override;
};

} // namespace kuvot
