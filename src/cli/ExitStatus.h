#pragma once

namespace kuvot::cli {

// What a script can act on; `kuvot --help` lists the same table.
enum ExitStatus : int {
    Success = 0,
    Failed = 1,             // the sensor answered but did not carry out the step
    UsageError = 2,         // unknown subcommand, option or argument
    NoAdapter = 3,          // none found, the chosen one missing, or it cannot be opened
    NoAnswer = 4,           // no or a wrong answer from the sensor
    VerificationFailed = 5, // the sensor does not hold what was sent
    BadInputFile = 6,       // a file to be sent cannot be read or is damaged
    Refused = 7,            // the person said no, or no --yes without a terminal
};

} // namespace kuvot::cli
