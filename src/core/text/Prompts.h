#pragma once

#include <QString>

namespace kuvot {

// Everything that asks the person at the desk or reaches the desktop goes
// through here, so that tests can answer in advance and count the beeps.
class Prompts {
public:
    enum class Beep { Exclamation = 0x30, Error = 0x10 };

    virtual ~Prompts() = default;

    // "ACHTUNG:" questions: caption "Info", Yes and No, No as default,
    // exclamation icon. True only for Yes.
    virtual bool askYesNo(const QString& text) = 0;
    // Input errors and notices: caption "Info", one OK button.
    virtual void inform(const QString& text) = 0;
    // The same with the exclamation icon, for entries the person must correct.
    virtual void warn(const QString& text) = 0;
    // Empty when the person cancelled.
    virtual QString openFileName(const QString& filter, const QString& defaultSuffix) = 0;
    virtual QString saveFileName(const QString& filter, const QString& defaultSuffix) = 0;
    // An open dialog that also takes a new name, starting at `defaultName`.
    virtual QString recordFileName(const QString& filter, const QString& defaultSuffix,
                                   const QString& defaultName) = 0;
    virtual void beep(Beep kind) = 0;
    virtual void openWebPage(const QString& address) = 0;
    // An error that escaped an operation; the program goes on afterwards.
    virtual void showError(const QString& message) = 0;
};

} // namespace kuvot
