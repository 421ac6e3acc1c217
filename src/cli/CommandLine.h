#pragma once

#include "cli/Console.h"
#include "cli/Options.h"
#include "core/link/Clock.h"
#include "core/link/FtdiDriver.h"

namespace kuvot::cli {

// Runs one subcommand as `kuvot` does, on the given driver and clock; the
// exit status. Help and usage errors are answered without the driver.
int RunCommandLine(const Options& options, FtdiDriver& driver, Clock& clock, Console& console);

// kuvot --help, or the help of one subcommand; empty for an unknown one.
QString HelpText(const QString& subcommand = {});

} // namespace kuvot::cli
