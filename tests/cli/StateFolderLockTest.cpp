/*
 * Checks that the tool takes an exclusive lock on the simulated sensor's state folder, so two
 * programs never work on one sensor at once. HeldFolder takes that lock from within the test.
 * While it is held, a run must end with status 3 and a message naming the folder, and the cells
 * keep their values. A second test starts two real processes on one folder and accepts either
 * outcome for each, as long as a write reported as done is really kept.
 */
#include "RunTool.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

QStringList OnState(const QTemporaryDir& dir, QStringList arguments)
{
    return QStringList{"--simulator-state", dir.path()} + arguments;
}

// The folder held as another program holds it while it runs.
class HeldFolder {
public:
    // Opens the folder itself, read-only, as a descriptor that flock can lock.
    explicit HeldFolder(const QString& path) : fd_(::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY))
    {
        // LOCK_NB makes a taken lock fail at once instead of waiting; held_ stays false if either
        // the open or the lock failed.
        held_ = fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
    }
    ~HeldFolder()
    {
        // Closing the descriptor releases the flock, so leaving the scope frees the folder for the
        // next run.
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool held() const { return held_; }

private:
    int fd_;
    bool held_ = false;
};

TEST(StateFolderLock, HeldFolderIsBusyAndItsSensorUntouched)
{
    QTemporaryDir dir;
    ASSERT_EQ(RunSimulated(OnState(dir, {"--yes", "poke", "30", "7"})).status, 0);
    {
        const HeldFolder other(dir.path());
        ASSERT_TRUE(other.held());
        const ToolRun busy = RunSimulated(OnState(dir, {"--yes", "poke", "30", "8"}));
        EXPECT_EQ(busy.status, 3);
        EXPECT_EQ(busy.err, QStringLiteral("Der simulierte Sensor in \"%1\" ist belegt: ein anderes Programm arbeitet "
                                           "mit ihm.\n")
                                .arg(dir.path()));
    }
    // Once the lock is released the folder is usable again, and cell 30 still holds 7, not the 8
    // of the refused run.
    EXPECT_EQ(RunSimulated(OnState(dir, {"peek", "30"})).out, "Adr:30 -> 0x07 (7)\n");
}

// Two stations on one folder: whichever the lock turns away says so, and
// no write that was reported done is lost.
TEST(StateFolderLock, TwoRunsAtOnceLoseNoReportedWrite)
{
    QTemporaryDir dir;
    // A first run creates the state folder, so the two concurrent runs do not both start from an
    // empty one.
    ASSERT_EQ(RunSimulated(OnState(dir, {"peek", "30"})).status, 0);
    QProcess first;
    QProcess second;
    first.start(QStringLiteral(KUVOT_CLI_PATH), {"--simulator-state", dir.path(), "--yes", "poke", "30", "17"});
    second.start(QStringLiteral(KUVOT_CLI_PATH), {"--simulator-state", dir.path(), "--yes", "poke", "31", "18"});
    ASSERT_TRUE(first.waitForFinished(60000) && second.waitForFinished(60000));
    for (const auto& [process, cell, value] : {std::tuple{&first, "30", "0x11 (17)"}, {&second, "31", "0x12 (18)"}}) {
        const int status = process->exitCode();
        EXPECT_TRUE(status == 0 || status == 3) << status;
        const QString held = RunSimulated(OnState(dir, {"peek", cell})).out;
        // A value is present exactly when its run reported success; status 3 must leave the cell
        // as it was.
        EXPECT_EQ(held.contains(value), status == 0) << cell << ": " << held.toStdString();
    }
}

} // namespace
