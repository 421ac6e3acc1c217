#pragma once

#include <QString>
#include <QStringList>

#include <filesystem>
#include <optional>

namespace kuvot {

// What the command line asks of the manager.
struct ManagerCommandLine {
    enum class Action { Start, ShowHelp, ShowVersion, Refuse };
    Action action = Action::Start;
    // Also set by a state folder: the simulated sensor is what runs then.
    bool simulator = false;
    std::optional<std::filesystem::path> simulatorState;
    // For start-up measurements and unattended checks: leave once shown.
    bool quitWhenShown = false;
    // Why the line was refused.
    QString problem;
};

// Reads the arguments after the program's name. It needs no application
// object, so help, version and a wrong line are answered without a display,
// and before any window or preferences file exists.
ManagerCommandLine ParseManagerCommandLine(const QStringList& arguments);

// What `--help` prints, and a refused line after its problem.
QString ManagerUsage();

} // namespace kuvot
