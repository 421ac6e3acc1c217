#pragma once

#include <QString>

#include <cstdio>

namespace kuvot::cli {

// Results go to standard output, messages and questions to standard error,
// so that a script can take the one and show or drop the other.
class Console {
public:
    // `terminal`: a person sits at standard input and standard error.
    Console(std::FILE* out, std::FILE* err, std::FILE* in, bool terminal, bool assumeYes);

    void result(const QString& line);
    void message(const QString& line);

    // Device-changing steps: --yes goes on at once; on a terminal the person
    // answers the window's question; otherwise nobody can, and it is refused.
    bool confirm(const QString& question);

    // A bar redrawn in place on a terminal, a plain line per tenth otherwise.
    void progress(const QString& what, int done, int total);

private:
    std::FILE* out_;
    std::FILE* err_;
    std::FILE* in_;
    bool terminal_;
    bool assumeYes_;
    int lastTenth_ = -1;
};

} // namespace kuvot::cli
