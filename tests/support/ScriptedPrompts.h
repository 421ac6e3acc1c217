#pragma once

#include "shell/Prompts.h"

#include <QStringList>

#include <deque>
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
        if (answers_.empty())
            return false;
        const bool yes = answers_.front();
        answers_.pop_front();
        return yes;
    }
    void inform(const QString& text) override { notices << text; }
    void warn(const QString& text) override { warnings << text; }
    QString openFileName(const QString& filter, const QString&) override
    {
        openFilters << filter;
        return takeFileName();
    }
    QString saveFileName(const QString&, const QString&) override { return takeFileName(); }
    void beep(Beep kind) override { beeps.push_back(kind); }
    void openWebPage(const QString& address) override { webPages << address; }
    void showError(const QString& message) override { errors << message; }

    QStringList questions;
    QStringList notices;
    QStringList warnings;
    QStringList errors;
    QStringList webPages;
    QStringList openFilters; // one per open dialog shown
    std::vector<Beep> beeps;

private:
    QString takeFileName()
    {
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
