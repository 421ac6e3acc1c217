#include "RunTool.h"

#include "core/firmware/FirmwareFiles.h"
#include "core/identity/IdFile.h"
#include "core/settings/SettingsFile.h"
#include "support/AwkwardPaths.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using kuvot::test::AwkwardPath;
using kuvot::test::AwkwardPaths;

struct PathArgument {
    const char* subcommand;
    std::function<QStringList(const QString& path)> arguments;
    std::uintmax_t bound; // the reader's size bound, or 0 when a large file is fine
};

// Every path a subcommand takes, given a folder, a FIFO, a device, a file far
// too large or a name in a missing folder: one sentence with the path and
// the reason, the input-file status, and the sensor never touched. A FIFO
// or the device would hold the old readers for ever.
TEST(PathArguments, EachKindOfWrongPathIsRefusedBeforeTheSensorIsTouched)
{
    const PathArgument arguments[] = {
        {"load", [](const QString& p) { return QStringList{"--yes", "load", p}; }, kuvot::kSettingsFileMaxBytes},
        {"save", [](const QString& p) { return QStringList{"save", p}; }, kuvot::kSettingsFileMaxBytes},
        {"flash", [](const QString& p) { return QStringList{"--yes", "flash", p}; }, 4 << 20},
        {"set-id", [](const QString& p) { return QStringList{"--yes", "set-id", "300", "--id-file", p}; },
         kuvot::kIdFileMaxBytes},
        {"log", [](const QString& p) { return QStringList{"log", "--interval", "1", "--rule", "up", "--csv", p}; }, 0},
    };
    for (const PathArgument& argument : arguments) {
        const AwkwardPaths paths("KUVOT.hex", argument.bound ? argument.bound + 1 : 1);
        for (const AwkwardPath& p : paths.all()) {
            if (!argument.bound && QString::fromUtf8(p.what).contains("large"))
                continue;
            const ToolRun run = RunSimulated(argument.arguments(p.path));
            SCOPED_TRACE(std::string(argument.subcommand) + " with " + p.what);
            EXPECT_EQ(run.status, 6) << run.err.toStdString();
            EXPECT_TRUE(run.err.contains(p.path)) << run.err.toStdString();
            EXPECT_TRUE(run.err.contains(QString::fromUtf8(p.reason))) << run.err.toStdString();
            EXPECT_FALSE(run.err.contains("verbunden")) << run.err.toStdString();
        }
    }
}

TEST(PathArguments, StateFolderThatIsNoFolderStopsTheRun)
{
    const AwkwardPaths paths("state", 1);
    for (const AwkwardPath& p : paths.all()) {
        const QString what = QString::fromUtf8(p.what);
        if (what.contains("folder"))
            continue; // a folder is what it should be; a missing one is made
        const ToolRun run = RunTool({"--simulator-state", p.path, "--virtual-time", "info"});
        EXPECT_EQ(run.status, 6) << p.what << ": " << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(p.path)) << p.what << ": " << run.err.toStdString();
    }
}

} // namespace
