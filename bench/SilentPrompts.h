#pragma once

#include "core/text/Prompts.h"

namespace kuvot::bench {

// Nobody sits at the desk during a benchmark: every question is answered No
// and nothing is shown, so no dialog stops the clock.
class SilentPrompts : public Prompts {
public:
    bool askYesNo(const QString&) override { return false; }
    void inform(const QString&) override {}
    void warn(const QString&) override {}
    QString openFileName(const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&) override { return {}; }
    QString recordFileName(const QString&, const QString&, const QString&) override { return {}; }
    void beep(Beep) override {}
    void openWebPage(const QString&) override {}
    void showError(const QString&) override {}
};

} // namespace kuvot::bench
