// Settings files through the main window's Laden and Speichern buttons, with
// the files on disk.
#include "core/settings/SettingsFile.h"
#include "support/AwkwardPaths.h"
#include "support/FileContents.h"
#include "support/MainWindowHarness.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using namespace kuvot;
using namespace kuvot::test;
using namespace std::string_literals;

namespace {

void WriteAll(const QString& path, const std::string& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override { h.open(); }

    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    void load(const QString& file)
    {
        h.prompts.nextFileName(file);
        QTest::mouseClick(h.ui().bbLoad, Qt::LeftButton);
    }
    void save(const QString& file)
    {
        h.prompts.nextFileName(file);
        QTest::mouseClick(h.ui().bbSave, Qt::LeftButton);
    }
    DeviceImage& image() { return h.window().state().DeviceImage; }

    MainWindowHarness h;
    QTemporaryDir dir;
};

TEST_F(SettingsFile, SaveWritesTheFourteenKeysAsWindowsWouldAndLoadGivesThemBack)
{
    // Only bytes 8 to 17 and 23 of this block reach the file; the others are there to show that a
    // load leaves them as they are.
    const std::uint8_t block[24] = {0x02, 0x13, 0x09, 0x5E, 1, 0, 0, 0, 3, 0x42, 10, 0x09,
                                    20,   10,   15,   47,   47, 31, 101, 96, 102, 0x02, 0x00, 64};
    std::copy(std::begin(block), std::end(block), image().data());
    h.window().SetFormA();
    h.ui().lblHWID->setText("HW-ID:300");
    h.ui().edComment->setText("Rolle 7 bei 20°C, Größe \"A\"");
    save(path("set.ini"));

    // The saved file uses CRLF line ends, one [KUVOT] section and a fixed key order. HWID comes
    // from the label and Legend from the comment, written in Latin-1, so °, ö and ß are each a
    // single byte.
    EXPECT_EQ(FileContents(path("set.ini")), "[KUVOT]\r\nHWID=HW-ID:300\r\nVersion=250\r\nucZyklen=3\r\nConfig=66\r\n"
                                        "ucQTmin=10\r\nucWaitACQtime=9\r\nucOffsetMin=20\r\nucOffsetMax=10\r\n"
                                        "ucOffsetDyn=15\r\nucSteigungMin=47\r\nucSteigungMax=47\r\n"
                                        "ucSteigungDyn=31\r\nucTempKompFaktor=64\r\n"
                                        "Legend=Rolle 7 bei 20\xb0" "C, Gr\xf6\xdf" "e \"A\"\r\n");
    EXPECT_TRUE(h.logLines().filter("Datei").isEmpty()) << "a save logs nothing";
    EXPECT_TRUE(h.prompts.errors.isEmpty());

    // The image, label, comment and log are reset before the load, so every value checked below
    // can only have come from the file.
    const DeviceImage saved = image();
    image() = DeviceImage{};
    h.window().SetFormA();
    h.ui().lblHWID->setText("?");
    h.ui().edComment->clear();
    h.clearLog();
    load(path("set.ini"));

    // These eleven bytes have keys in the file and must come back exactly as they were saved.
    for (std::size_t i : {8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 23})
        EXPECT_EQ(image()[i], saved[i]) << "byte " << i;
    // Bytes without a key keep the zeros set before the load, so a load never invents values for
    // them.
    for (std::size_t i : {0, 1, 2, 3, 18, 19, 20, 21, 22})
        EXPECT_EQ(image()[i], 0) << "byte " << i << " is not in the file and stays";
    EXPECT_EQ(h.ui().lblHWID->text(), "HW-ID:300");
    EXPECT_EQ(h.ui().edComment->text(), "Rolle 7 bei 20°C, Größe \"A\"");
    // The display step may add the editors' order messages after it.
    EXPECT_EQ(h.logLines().value(0), "Datei: V2.50");
    EXPECT_EQ(h.ui().udSteigungMin->position(), 47) << "the editors show what was loaded";

    // Both dialogs are recorded in call order, the save first, each as its filter text and its
    // default suffix.
    ASSERT_EQ(h.prompts.fileDialogs.size(), 2);
    EXPECT_EQ(h.prompts.fileDialogs[0], QStringList({"Einstellungen (*.ini)", "ini"}));
    EXPECT_EQ(h.prompts.fileDialogs[1], QStringList({"Einstellungen (*.ini);;Einstellungen (*.ini)", "ini"}));
}

TEST_F(SettingsFile, LoadReadsNumbersByTheRulesAndLeavesTheOtherBytes)
{
    struct Case {
        const char* name;
        std::string file;
        std::size_t byte;
        int expected;
        const char* logLine;
    };
    // Each case is one file with an expected byte and log line. The cases trace the rules: 9
    // cycles are cut to 6 by SetFormA, 0x11 reads as 17, text reads as 0, 300 keeps its low eight
    // bits (300 − 256 = 44) and so does version 506 (V2.50), −1 gives 255, keys and section names
    // match in any case and spaces around '=' are allowed, and a key outside [KUVOT] reads as 0.
    const Case cases[] = {
        {"CyclesLimitedBySetFormA", "[KUVOT]\r\nucZyklen=9\r\nVersion=250\r\n", 8, 6, "Datei: V2.50"},
        {"Hexadecimal", "[KUVOT]\r\nConfig=0x11\r\nVersion=123\r\n", 9, 17, "Datei: V1.23"},
        {"TextReadsZero", "[KUVOT]\r\nucQTmin=abc\r\n", 10, 0, "Datei: V0.00"},
        {"LowEightBits", "[kuvot]\r\nUCOFFSETMIN = 300\r\nversion=506\r\n", 12, 44, "Datei: V2.50"},
        {"MinusOne", "[KUVOT]\r\nucOffsetMax=-1\r\n", 13, 255, "Datei: V0.00"},
        {"NoSection", "[Andere]\r\nucTempKompFaktor=5\r\n", 23, 0, "Datei: V0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fill with 0xA5 makes untouched bytes stand out from zeros that a load would write.
        image().bytes.fill(0xA5);
        h.window().SetFormA();
        const DeviceImage before = image();
        h.clearLog();
        WriteAll(path("case.ini"), c.file);
        load(path("case.ini"));
        EXPECT_EQ(image()[c.byte], c.expected);
        EXPECT_EQ(h.logLines().value(0), c.logLine);
        // Bytes 0 to 7 and 18 to 22 have no key, so no file may change them.
        for (std::size_t i : {0, 1, 2, 3, 4, 5, 6, 7, 18, 19, 20, 21, 22})
            EXPECT_EQ(image()[i], before[i]) << "byte " << i;
    }
}

// Loaded as an empty file, any of these would put zeros before the person;
// a FIFO or the zero device would hold the window for ever.
TEST_F(SettingsFile, PathThatIsNoSettingsFileChangesNothingAndSaysWhy)
{
    // The paths are built around "set.ini", with the size given one byte over the settings limit.
    const AwkwardPaths paths("set.ini", kSettingsFileMaxBytes + 1);
    for (const AwkwardPath& p : paths.all()) {
        image().bytes.fill(7);
        h.ui().edComment->setText("alt");
        h.prompts.errors.clear();
        h.clearLog();
        load(p.path);
        EXPECT_EQ(image()[Field::Config], 7) << p.what;
        EXPECT_EQ(h.ui().edComment->text(), "alt") << p.what;
        EXPECT_TRUE(h.logLines().isEmpty()) << p.what;
        // A refused load gives exactly one error, and it names both the path and the reason.
        ASSERT_EQ(h.prompts.errors.size(), 1) << p.what;
        EXPECT_TRUE(h.prompts.errors.front().contains(p.path)) << p.what;
        EXPECT_TRUE(h.prompts.errors.front().contains(QString::fromUtf8(p.reason)))
            << p.what << ": " << h.prompts.errors.front().toStdString();
    }
}

TEST_F(SettingsFile, SaveToAPathThatIsNoFileSaysWhyAndLeavesItAlone)
{
    const AwkwardPaths paths("set.ini", kSettingsFileMaxBytes + 1);
    for (const AwkwardPath& p : paths.all()) {
        h.prompts.errors.clear();
        save(p.path);
        ASSERT_EQ(h.prompts.errors.size(), 1) << p.what;
        EXPECT_TRUE(h.prompts.errors.front().contains(p.path)) << p.what;
        EXPECT_TRUE(h.prompts.errors.front().contains(QString::fromUtf8(p.reason)))
            << p.what << ": " << h.prompts.errors.front().toStdString();
        // Whatever stood at the path must not have been replaced by a small regular file such as a
        // written settings file.
        EXPECT_FALSE(QFileInfo(p.path).isFile() && QFileInfo(p.path).size() < 4096) << p.what << ": not replaced";
    }
}

TEST_F(SettingsFile, CancelledDialogsChangeNothingButTheSaveTakesTheEditorsFirst)
{
    h.clearLog();
    const DeviceImage before = image();
    // An empty name stands for a cancelled dialog: the load must change nothing and log nothing.
    load(QString());
    EXPECT_EQ(image(), before);
    EXPECT_TRUE(h.logLines().isEmpty());

    h.ui().udSteigungMin->setPosition(77);
    save(QString());
    // The editors are read into the image before the dialog opens, so even a cancelled save takes
    // the editor's 77.
    EXPECT_EQ(image()[Field::ucSteigungMin], 77) << "set_var runs before the dialog";
    // The cancelled save creates nothing in the temporary folder.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(SettingsFile, SaveIntoAColleaguesFileKeepsEveryOtherLine)
{
    // These lines belong to another section and must stay unchanged, byte for byte, at the start
    // of the file.
    const std::string foreign = "; von Linie 3\r\n[Allgemein]\r\nName=Pr\xfc" "fstand\r\n\r\n";
    WriteAll(path("shared.ini"),
             foreign + "[kuvot]\r\nLegend=alt\r\nextra=bleibt\r\nConfig=1\r\n\r\n[Ende]\r\nx=1\r\n");
    image()[Field::Config] = 0x42;
    h.window().SetFormA();
    h.ui().edComment->setText("neu");
    save(path("shared.ini"));

    const std::string after = FileContents(path("shared.ini"));
    EXPECT_EQ(after.substr(0, foreign.size()), foreign);
    // The existing lowercase [kuvot] section keeps its name, its key order and its unknown key
    // "extra"; only the known values are rewritten, with Config now 66.
    EXPECT_NE(after.find("[kuvot]\r\nLegend=neu\r\nextra=bleibt\r\nConfig=66\r\nHWID="), std::string::npos) << after;
    // Keys that the section lacked are appended at its end, before the blank line that leads to
    // the next section, which stays as it was.
    EXPECT_NE(after.find("ucTempKompFaktor=0\r\n\r\n[Ende]\r\nx=1\r\n"), std::string::npos) << after;
}

// The process may write no file larger than this while a test simulates a
// full disk; the signal that would end it is ignored meanwhile.
class FileSizeLimit {
public:
    // The soft limit is lowered while the hard limit is kept. SIGXFSZ is ignored, so a write over
    // the limit fails with an error instead of ending the test process.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The saved limit and the earlier signal handler are put back, so later tests can write
    // freely.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

TEST_F(SettingsFile, RefusedSaveSaysSoOnceAndLeavesTheFormerFileWhole)
{
    // The former file is over 4000 bytes, well above the 1000-byte limit used in the FullDisk
    // case, so rewriting it must fail. Its contents show whether it survived.
    const std::string former = "[Daten]\r\n" + std::string(4000, 'x') + "\r\n[KUVOT]\r\nConfig=1\r\n";
    struct Case {
        const char* name;
        QString file;
        std::function<void()> prepare;
        const char* says; // after the path
    };
    const Case cases[] = {
        {"ReadOnlyFile", path("readonly.ini"),
         [&] {
             WriteAll(path("readonly.ini"), former);
             QFile::setPermissions(path("readonly.ini"), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
         },
         "\" kann nicht geschrieben werden: keine Berechtigung."},
        {"MissingFolder", path("gone/set.ini"), [] {},
         "\" kann nicht geschrieben werden: der Ordner \""},
        {"FullDisk", path("full.ini"), [&] { WriteAll(path("full.ini"), former); },
         "\" kann nicht geschrieben werden: die Datei darf nicht weiter wachsen."},
        {"NotAFile", path("folder.ini"), [&] { QDir(dir.path()).mkdir("folder.ini"); },
         "\" kann nicht geschrieben werden: das ist ein Ordner."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        h.prompts.errors.clear();
        c.prepare();
        {
            // The limit holds only around the save and ends before the checks, which read files
            // again.
            std::optional<FileSizeLimit> full;
            if (std::string_view(c.name) == "FullDisk")
                full.emplace(1000);
            save(c.file);
        }
        ASSERT_EQ(h.prompts.errors.size(), 1);
        EXPECT_TRUE(h.prompts.errors.front().startsWith("Die Datei \"" + c.file + QString::fromUtf8(c.says)))
            << h.prompts.errors.front().toStdString();
        // Only cases whose target is still a regular file can compare contents; a missing folder
        // or a directory has none to compare.
        if (QFileInfo(c.file).isFile()) {
            EXPECT_EQ(FileContents(c.file).size(), former.size());
            EXPECT_EQ(FileContents(c.file), former);
        }
        // Any temporary file would sit next to the target with ".ini." in its name, and none may
        // remain after a failure.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter(".ini.").size(), 0)
            << "no temporary file left behind";
    }
}

} // namespace
