/*
 * Runs the tool against the simulated sensor once per row of a table. Each row checks the exit
 * status and a text that standard error must contain. The rows show the status values in use: 0
 * for success, 2 for a wrong command line, 3 for an adapter that is missing or busy, 4 for a
 * sensor without a proper answer, 5 for a cell that does not keep its value, and 7 for a run
 * without a terminal that lacks --yes. Each row's description becomes its test name.
 */
#include "RunTool.h"

#include <gtest/gtest.h>

namespace {

struct StatusCase {
    const char* what;
    QStringList arguments;
    int status;
    // Matched as a substring, so a row may give just the telling part of a longer message.
    const char* errorText; // on standard error
};

class ExitStatusTest : public testing::TestWithParam<StatusCase> {};

TEST_P(ExitStatusTest, EachOutcomeHasItsStatusAndSaysWhy)
{
    const StatusCase& c = GetParam();
    const ToolRun run = RunSimulated(c.arguments);
    // On a mismatch the whole standard error is printed, which shows why the status differs.
    EXPECT_EQ(run.status, c.status) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.errorText))) << run.err.toStdString();
}

// Reading accepts cells 0-255, while writing refuses 254 with the range 0-253. A busy adapter
// still ends in success, because it is tried again.
INSTANTIATE_TEST_SUITE_P(
    Table, ExitStatusTest,
    testing::Values(
        StatusCase{"success", {"info"}, 0, "Mit Gerät verbunden. ID: 300"},
        StatusCase{"no subcommand", {}, 2, "Kein Befehl angegeben."},
        StatusCase{"unknown subcommand", {"frobnicate"}, 2, "Unbekannter Befehl: frobnicate"},
        StatusCase{"unknown option", {"--colour", "info"}, 2, "Unbekannte Option: --colour"},
        StatusCase{"missing argument", {"peek"}, 2, "Aufruf: kuvot [OPTIONS] peek CELL"},
        StatusCase{"cell beyond the memory", {"peek", "256"}, 2, "Zelle 256 liegt nicht in 0-255."},
        StatusCase{"write to the read address", {"--yes", "poke", "254", "1"}, 2, "Zelle 254 liegt nicht in 0-253."},
        StatusCase{"value beyond a byte", {"--yes", "poke", "10", "256"}, 2, "Wert 256 liegt nicht in 0-255."},
        StatusCase{"unknown calibration", {"calibrate", "all"}, 2, "Unbekannter Abgleich: all"},
        StatusCase{"port without a number", {"--port", "x", "info"}, 2, "Keine gültige Port-ID: x"},
        StatusCase{"adapter not there", {"--port", "1", "info"}, 3, "Adapter 1 nicht gefunden oder belegt."},
        StatusCase{"silent sensor", {"--simulator-fault", "silent", "info"}, 4, "NICHT verbunden(1) !"},
        StatusCase{"wrong checksum", {"--simulator-fault", "checksum", "read"}, 4, "NICHT verbunden(2) !"},
        StatusCase{"cell refuses the value", {"--yes", "--simulator-fault", "refusing-cells", "poke", "10", "5"}, 5,
                   "Zelle 10 hält den Wert 5 nicht."},
        StatusCase{"sensor falls silent after the connect", {"--yes", "--simulator-fault", "silent-cell-reads", "poke", "10", "5"},
                   4, "Keine oder falsche Antwort vom Gerät !!!"},
        StatusCase{"check and recover together", {"--yes", "flash", "KUVOT_2_5.hex", "--check", "--recover"}, 2,
                   "kuvot: --check und --recover schließen einander aus.\nAufruf: kuvot [OPTIONS] flash"},
        StatusCase{"no terminal, no --yes", {"poke", "10", "5"}, 7, "ohne Terminal nur mit --yes"},
        StatusCase{"busy adapter is tried again", {"--simulator-fault", "busy", "info"}, 0, "Mit Gerät verbunden."},
        StatusCase{"option of another subcommand", {"read", "--id-file", "ids.json"}, 2,
                   "Option --id-file gehört nicht zu read.\nAufruf: kuvot [OPTIONS] read [--json]\n"},
        StatusCase{"logger option on counters", {"counters", "--rule", "up"}, 2,
                   "Option --rule gehört nicht zu counters."},
        StatusCase{"recovery outside flash", {"--yes", "poke", "1", "2", "--recover"}, 2,
                   "Option --recover gehört nicht zu poke."}),
    [](const testing::TestParamInfo<StatusCase>& info) {
        // Test names may hold only letters, digits and underscores, so "cell beyond the memory"
        // becomes "cell_beyond_the_memory".
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

} // namespace
