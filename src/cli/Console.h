#pragma once

#include <QString>

#include <cstdio>

namespace kuvot::cli {

// Results go to standard output, messages and questions to standard error,
// so that a script can take the one and show or drop the other.
class Console {
public:
    // How much goes to standard error besides the errors: -q, default, -v.
    enum class Verbosity { Quiet, Normal, Verbose };

    // Where a person sits: the question needs one at standard input and
    // standard error; the bar is drawn in place on a standard error alone,
    // whatever feeds standard input.
    struct Terminals {
        bool question = false;
        bool bar = false;
    };

    Console(std::FILE* out, std::FILE* err, std::FILE* in, Terminals terminals, bool assumeYes,
            Verbosity verbosity = Verbosity::Normal);

    // A result that cannot be written ends the run as an interruption does,
    // and no further result is tried.
    void result(const QString& line);
    // Errors and refusals: always.
    void message(const QString& line);
    // What is going on (connected, sending, checking): not with -q.
    void note(const QString& line);
    // The bytes and cells as the window's trace shows them: only with -v.
    void trace(const QString& line);
    bool verbose() const { return verbosity_ == Verbosity::Verbose; }

    // Device-changing steps: --yes goes on at once; on a terminal the person
    // answers the window's question; otherwise nobody can, and it is refused.
    bool confirm(const QString& question);

    // A bar redrawn in place on a terminal, a plain line per tenth otherwise;
    // nothing with -q. A line written while a bar stands ends the bar's line
    // first.
    void progress(const QString& what, int done, int total);

private:
    bool write(std::FILE* file, const QString& line);

    std::FILE* out_;
    std::FILE* err_;
    std::FILE* in_;
    Terminals terminals_;
    bool outputLost_ = false;
    bool assumeYes_;
    Verbosity verbosity_;
    int lastTenth_ = -1;
    bool barOpen_ = false; // a bar drawn on the terminal without its line end yet
};

} // namespace kuvot::cli
