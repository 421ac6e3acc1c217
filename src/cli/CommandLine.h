#pragma once

#include "cli/Console.h"
#include "cli/ExitStatus.h"
#include "cli/Options.h"
#include "core/link/Clock.h"
#include "core/link/FtdiDriver.h"

#include <functional>

namespace kuvot::cli {

// The driver, made only once the command line has been checked and the
// question answered; null when it cannot be had, after saying why on the
// console, with the exit status set.
using DriverSource = std::function<FtdiDriver*(Console& console, ExitStatus& status)>;

// Runs one subcommand as `kuvot` does, on the driver and clock given; the
// exit status. Help and usage errors are answered without the driver.
int RunCommandLine(const Options& options, const DriverSource& driver, Clock& clock, Console& console);
int RunCommandLine(const Options& options, FtdiDriver& driver, Clock& clock, Console& console);

// A command line that cannot be run: the problem and where help is.
ExitStatus UsageProblem(Console& console, const QString& problem);

// kuvot --help, or the help of one subcommand; empty for an unknown one.
QString HelpText(const QString& subcommand = {});

} // namespace kuvot::cli
