/*
 * Checks that AppendWhole adds a record either completely or not at all. A lowered file-size limit
 * makes the write run out of room partway. Success comes back as an empty message, and each
 * failure leaves only the header in the file and reports a fixed German message.
 */
#include "core/files/RegularFile.h"

#include "support/FileContents.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using namespace kuvot;

namespace {

// A file-size limit stands in for a full disk: the write that crosses it is
// cut short, as on a file system with that much room left.
class SizeLimit {
public:
    // Lowers only the soft limit and keeps the hard one, so the destructor can raise it again.
    // SIGXFSZ is ignored so that a write over the limit fails with an error instead of ending the
    // test process.
    explicit SizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &before_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~SizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit before_{};
    void (*previous_)(int) = nullptr;
};

} // namespace

TEST(AppendWhole, RecordReachesTheFileWholeOrNotAtAll)
{
    const std::string header = "RefMax:2398 ADCTempRef:512\r\n";
    const std::string record = "21;37512;37400;498;1;\r\n";
    const struct {
        const char* what;
        std::size_t room; // bytes free after the header
        bool arrives;
    } cases[] = {
        {"no room", 0, false},
        {"room for half a record", record.size() / 2, false},
        {"room for the record", record.size(), true},
    };
    for (const auto& c : cases) {
        // A new temporary directory for each case means every log file starts empty.
        QTemporaryDir dir;
        const QString path = dir.filePath("log.csv");
        ASSERT_TRUE(AppendWhole(path, header).isEmpty());
        QString problem;
        {
            // The limit lasts only for the append, so it is lifted before the contents are read
            // and before the next case runs.
            const SizeLimit limit(header.size() + c.room);
            problem = AppendWhole(path, record);
        }
        EXPECT_EQ(problem.isEmpty(), c.arrives) << c.what << ": " << problem.toStdString();
        EXPECT_EQ(test::FileContents(path), c.arrives ? header + record : header) << c.what;
        if (!c.arrives) {
            EXPECT_EQ(problem, QString::fromUtf8("die Datei darf nicht weiter wachsen")) << c.what;
        }
    }
}
