/*
 * Routes output by kind: results go to standard output, while messages, notes and traces go to
 * standard error, filtered by verbosity. The class also asks yes/no questions and shows progress.
 * Every line passes through write, which first ends an open progress bar line so that text never
 * lands after the bar. The first failed result write marks the output as lost, drops every later
 * result and is reported for the interruption handling.
 */
#include "cli/Console.h"

#include "cli/Interruption.h"
#include "core/text/Translate.h"

#include <array>

namespace kuvot::cli {

namespace {
constexpr int kBarWidth = 40;

// Flushes each line so the order with standard error holds; a line counts as written only if both
// writes and the flush succeed.
bool WriteLine(std::FILE* file, const QString& line)
{
    const bool written = std::fputs(line.toLocal8Bit().constData(), file) >= 0 && std::fputc('\n', file) != EOF;
    return std::fflush(file) == 0 && written;
}
} // namespace

Console::Console(std::FILE* out, std::FILE* err, std::FILE* in, Terminals terminals, bool assumeYes,
                 Verbosity verbosity)
    : out_(out), err_(err), in_(in), terminals_(terminals), assumeYes_(assumeYes), verbosity_(verbosity)
{
}

bool Console::write(std::FILE* file, const QString& line)
{
    if (barOpen_) {
        std::fputc('\n', err_);
        barOpen_ = false;
    }
    return WriteLine(file, line);
}

void Console::result(const QString& line)
{
    // After the first failure, results are dropped without a word; messages still go to standard
    // error.
    if (outputLost_)
        return;
    if (!write(out_, line)) {
        outputLost_ = true;
        NoteOutputLost();
    }
}

void Console::message(const QString& line)
{
    write(err_, line);
}

void Console::note(const QString& line)
{
    if (verbosity_ != Verbosity::Quiet)
        write(err_, line);
}

void Console::trace(const QString& line)
{
    if (verbosity_ == Verbosity::Verbose)
        write(err_, line);
}

bool Console::confirm(const QString& question)
{
    if (assumeYes_)
        return true;
    if (!terminals_.question) {
        message(T("Abgebrochen: ohne Terminal nur mit --yes."));
        return false;
    }
    // The window's question ends in a line break; the answer goes on its own line.
    std::fputs(question.trimmed().toLocal8Bit().constData(), err_);
    std::fputs(T(" [j/N] ").toLocal8Bit().constData(), err_);
    std::fflush(err_);
    std::array<char, 64> answer{};
    // End of input or a read error counts as no; an answer longer than 63 characters is read only
    // in part.
    if (!std::fgets(answer.data(), static_cast<int>(answer.size()), in_)) {
        message(T("Nichts getan: der Sensor wurde nicht angesprochen."));
        return false;
    }
    const QString reply = QString::fromLocal8Bit(answer.data()).trimmed().toLower();
    const bool yes = reply == QLatin1String("j") || reply == QLatin1String("ja") || reply == QLatin1String("y")
                     || reply == QLatin1String("yes");
    if (!yes)
        message(T("Nichts getan: der Sensor wurde nicht angesprochen."));
    return yes;
}

void Console::progress(const QString& what, int done, int total)
{
    if (total <= 0 || verbosity_ == Verbosity::Quiet)
        return;
    if (terminals_.bar) {
        // Example: done 5 of 20 gives 5 * 40 / 20 = 10 hashes, 30 dots and 25%.
        const int filled = done * kBarWidth / total;
        std::fprintf(err_, "\r%s [%s%s] %3d%%", what.toLocal8Bit().constData(), QByteArray(filled, '#').constData(),
                     QByteArray(kBarWidth - filled, '.').constData(), done * 100 / total);
        // The bar stays open until done equals total, so a line written in between first ends the
        // bar's line.
        barOpen_ = done != total;
        if (done == total)
            std::fputc('\n', err_);
        std::fflush(err_);
        return;
    }
    // One line per tenth, each tenth once, whatever order the steps come in.
    const int tenth = done * 10 / total;
    if (tenth <= lastTenth_)
        return;
    // Example: 3 of 7 gives tenth 4, printed as 40%; going back to -1 at 100% lets the next
    // progress run print its tenths again.
    lastTenth_ = tenth == 10 ? -1 : tenth;
    message(QStringLiteral("%1 %2%").arg(what).arg(tenth * 10));
}

} // namespace kuvot::cli
