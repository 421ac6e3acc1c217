#pragma once

#include "cli/Console.h"
#include "cli/ExitStatus.h"
#include "cli/Options.h"
#include "cli/Station.h"
#include "core/link/FtdiDriver.h"

#include <span>
#include <utility>

namespace kuvot::cli {

// What a subcommand gets: its options, the console, and either the driver
// alone (list) or a connected station.
struct Run {
    const Options& options;
    Console& console;
    FtdiDriver* driver; // null for a run that only checks its input
    Clock& clock;
};

// What is wrong with a command line before the adapter is touched.
struct Problem {
    ExitStatus status = Success;
    QString text;
};

struct Subcommand {
    const char* name;
    const char* synopsis; // after "kuvot NAME"
    const char* summary;  // one line for kuvot --help
    int arguments;        // how many it takes
    bool needsSensor;     // opens the adapter and connects first
    ExitStatus (*run)(const Run& run, Station* station);
    // The arguments and input files, checked before the adapter is touched;
    // null when any will do.
    Problem (*check)(const Options& options) = nullptr;
    // Device-changing subcommands: the window's question, asked before the
    // adapter is touched; null for the others.
    QString (*question)(const Options& options) = nullptr;
    // The options it takes beyond the global ones; any other is refused.
    std::span<const char* const> ownOptions = {};
    // An interruption is its usual end (log), not a broken-off run.
    bool endsWhenInterrupted = false;
    // For `kuvot NAME --help`: the arguments, its own options with their
    // units, and an example.
    const char* details = "";
    // With this flag it only checks its input and never opens an adapter.
    const char* offlineFlag = nullptr;
    // It identifies the sensor itself, so that it can go on without.
    bool connectsItself = false;
    // Two of its flags that make no sense together; refused as a usage error.
    std::pair<const char*, const char*> exclusiveFlags = {};
};

// Options every subcommand takes.
bool IsGlobalOption(const QString& option);

std::span<const Subcommand> Subcommands();

ExitStatus ListAdapters(const Run& run, Station*);
ExitStatus Info(const Run& run, Station* station);
ExitStatus Read(const Run& run, Station* station);
ExitStatus Counters(const Run& run, Station* station);
ExitStatus Calibrate(const Run& run, Station* station);
ExitStatus Dump(const Run& run, Station* station);
ExitStatus Restore(const Run& run, Station* station);
Problem CheckRestore(const Options& options);
Problem CheckOutTarget(const Options& options);
ExitStatus Verify(const Run& run, Station* station);
ExitStatus Report(const Run& run, Station* station);
Problem CheckReport(const Options& options);
ExitStatus Peek(const Run& run, Station* station);
ExitStatus Poke(const Run& run, Station* station);
ExitStatus SetId(const Run& run, Station* station);
Problem CheckSetId(const Options& options);
ExitStatus Flash(const Run& run, Station* station);
ExitStatus Save(const Run& run, Station* station);
ExitStatus Load(const Run& run, Station* station);
Problem CheckLoad(const Options& options);
ExitStatus Log(const Run& run, Station* station);
Problem CheckLog(const Options& options);
Problem CheckFlash(const Options& options);
Problem CheckSave(const Options& options);

} // namespace kuvot::cli
