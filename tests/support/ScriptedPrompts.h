#pragma once

#include "core/text/Prompts.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

namespace kuvot::test {

// Answers questions from a script set up in advance and records everything
// the program asked, said and beeped.
class ScriptedPrompts final : public Prompts {
public:
    // Answers for the next questions; with none left, a question is answered No.
    void answerNext(bool yes) { answers_.push_back(yes); }
    void nextFileName(const QString& path) { fileNames_.push_back(path); }

    bool askYesNo(const QString& text) override
    {
        questions << text;
        if (whenAsked)
            whenAsked();
        if (answers_.empty())
            return false;
        const bool yes = answers_.front();
        answers_.pop_front();
        return yes;
    }
    void inform(const QString& text) override { notices << text; }
    void warn(const QString& text) override { warnings << text; }
    QString openFileName(const QString& filter, const QString& suffix) override
    {
        return takeFileName({filter, suffix});
    }
    QString saveFileName(const QString& filter, const QString& suffix) override
    {
        return takeFileName({filter, suffix});
    }
    QString recordFileName(const QString& filter, const QString& suffix, const QString& defaultName) override
    {
        return takeFileName({filter, suffix, defaultName});
    }
    void beep(Beep kind) override { beeps.push_back(kind); }
    void openWebPage(const QString& address) override { webPages << address; }
    void showError(const QString& message) override { errors << message; }

    QStringList questions;
    QStringList notices;
    QStringList warnings;
    QStringList errors;
    QStringList webPages;
    // Each file dialog shown: filter, default suffix[, default name].
    QList<QStringList> fileDialogs;
    std::vector<Beep> beeps;
    // Runs while a question is shown: what the window looks like behind it.
    std::function<void()> whenAsked;

private:
    QString takeFileName(const QStringList& dialog)
    {
        fileDialogs << dialog;
        if (fileNames_.empty())
            return {};
        QString path = fileNames_.front();
        fileNames_.pop_front();
        return path;
    }

    std::deque<bool> answers_;
    std::deque<QString> fileNames_;
};

} // namespace kuvot::test
