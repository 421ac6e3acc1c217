/*
 * Checks whole-memory images through the tool. dump writes the simulated sensor's 256 cells as
 * binary or Intel HEX, and restore puts them onto another sensor, keeping that sensor's ID unless
 * --with-id is given. restore stops after the first missing answer. Images of the wrong size, with
 * gaps, or that are not HEX are refused with status 6 before any cell changes. verify lists
 * differences without writing, and flash --check runs without a sensor. Each Sensor keeps its
 * state in its own temporary folder, so its eeprom.bin can be read directly before and after a
 * run.
 */
#include "RunTool.h"

#include "core/firmware/FirmwareFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A missing or unreadable file gives an empty array, which fails a comparison instead of stopping
// the test.
QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT inside a void helper only leaves the helper. The caller carries on with whatever the file
// then holds.
void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A simulated sensor kept in a folder of its own.
struct Sensor {
    QTemporaryDir dir;
    QString state() const { return dir.filePath("sensor"); }
    QString cells() const { return QDir(state()).filePath("eeprom.bin"); }
    // Every run of one Sensor passes the same state folder, so cell writes from one run are seen
    // by the next.
    ToolRun run(QStringList arguments) const { return RunSimulated(QStringList{"--simulator-state", state()} + arguments); }
};

// One sensor's image onto another: every cell but the ID, unless asked for.
TEST(MemoryImage, DumpedImageRestoresOntoAnotherSensorKeepingItsId)
{
    for (const char* name : {"image.bin", "image.hex"}) {
        SCOPED_TRACE(name);
        Sensor from;
        Sensor to;
        ASSERT_EQ(from.run({"--yes", "poke", "30", "77"}).status, 0);
        ASSERT_EQ(from.run({"--yes", "poke", "201", "0x2D"}).status, 0);
        // A peek on the target first gives it a state of its own, so its own ID cells exist to
        // compare against after the restore.
        ASSERT_EQ(to.run({"peek", "0"}).status, 0);
        const QString image = from.dir.filePath(name);
        const ToolRun dump = from.run({"dump", "--out", image});
        ASSERT_EQ(dump.status, 0) << dump.err.toStdString();
        // ":10000000" starts an Intel HEX data line of 16 bytes at address 0.
        if (QString(name).endsWith(".hex"))
            EXPECT_TRUE(Contents(image).startsWith(":10000000")) << "Intel HEX";
        else
            EXPECT_EQ(Contents(image), Contents(from.cells()));

        const ToolRun restore = to.run({"--yes", "restore", image});
        ASSERT_EQ(restore.status, 0) << restore.err.toStdString();
        // The expected cells are the source's, with cells 201, 254 and 255 taken from the target,
        // since a restore without --with-id leaves those alone. The 0x2D poked into cell 201 of
        // the source therefore must not arrive.
        QByteArray expected = Contents(from.cells());
        const QByteArray own = Contents(to.cells());
        expected[201] = own[201];
        expected[254] = own[254];
        expected[255] = own[255];
        EXPECT_EQ(own, expected) << "cells 0-253 but the ID";
        ASSERT_EQ(to.run({"--yes", "restore", image, "--with-id"}).status, 0);
        // With --with-id, cell 201 of the target now holds the source's 0x2D.
        EXPECT_EQ(Contents(to.cells())[201], char(0x2D)) << "the ID only when asked for";
    }
}

// A sensor that falls silent is one missing answer, not a refusal per cell.
TEST(MemoryImage, RestoreStopsAtTheFirstMissingAnswer)
{
    Sensor s;
    const QString image = s.dir.filePath("image.bin");
    ASSERT_EQ(s.run({"dump", "--out", image}).status, 0);
    // silent-cell-reads stops the simulated sensor answering cell reads. Status 4 is the same
    // status a silent sensor's report ends with.
    const ToolRun run = s.run({"--yes", "--simulator-fault", "silent-cell-reads", "restore", image});
    EXPECT_EQ(run.status, 4) << run.err.toStdString();
    // There must be exactly one no-answer message and no "hält den Wert" line, so restore ends at
    // the first unanswered read instead of going on cell by cell.
    EXPECT_EQ(run.err.count(QString::fromUtf8("Keine oder falsche Antwort vom Gerät !!!")), 1) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(QString::fromUtf8("hält den Wert"))) << run.err.toStdString();
}

TEST(MemoryImage, ImagesOfTheWrongShapeAreRefusedBeforeTheSensorIsTouched)
{
    Sensor s;
    ASSERT_EQ(s.run({"peek", "0"}).status, 0);
    // The cells are read before the bad restores, so the final check shows that none of them
    // changed anything.
    const QByteArray cells = Contents(s.cells());
    // 255 and 257 bytes are one short of and one more than the 256 an image needs. gap.hex gives
    // only cells 0 to 15 and then the end record, so cell 16 is the first missing one. text.hex is
    // not HEX at all.
    const struct {
        const char* name;
        QByteArray content;
        const char* says;
    } cases[] = {
        {"short.bin", QByteArray(255, 1), "hat 255 Bytes, ein Speicherabbild hat 256."},
        {"long.bin", QByteArray(257, 1), "hat 257 Bytes, ein Speicherabbild hat 256."},
        {"gap.hex", QByteArray::fromStdString(kuvot::test::HexRecord(0, kuvot::test::Bytes(16, 1))
                                              + kuvot::test::kEndOfFileRecord),
         "gibt Zelle 16 nicht an."},
        {"text.hex", "kein HEX\n", "ist keine gültige Intel-HEX-Datei."},
    };
    for (const auto& c : cases) {
        const QString path = s.dir.filePath(c.name);
        WriteAll(path, c.content);
        const ToolRun run = s.run({"--yes", "restore", path});
        EXPECT_EQ(run.status, 6) << c.name;
        // The whole error is one line: the quoted path, then the reason.
        EXPECT_EQ(run.err, QStringLiteral("Die Datei \"%1\" ").arg(path) + QString::fromUtf8(c.says) + "\n") << c.name;
    }
    EXPECT_EQ(Contents(s.cells()), cells);
}

TEST(MemoryImage, VerifyListsEachDifferenceAndWritesNothing)
{
    Sensor s;
    const QString file = s.dir.filePath("line.ini");
    // save writes the sensor's own settings, so an immediate verify finds no difference and prints
    // nothing.
    ASSERT_EQ(s.run({"save", file}).status, 0);
    const ToolRun same = s.run({"verify", file});
    EXPECT_EQ(same.status, 0) << same.err.toStdString();
    EXPECT_EQ(same.out, "");

    QByteArray text = Contents(file);
    // Two values are changed. The differences come one per line as "name: sensor=… file=…", with
    // Config listed before ucOffsetMin.
    text.replace("ucOffsetMin=20", "ucOffsetMin=33").replace("Config=66", "Config=2");
    WriteAll(file, text);
    const QByteArray cells = Contents(s.cells());
    const ToolRun differs = s.run({"verify", file});
    // Status 5 marks a file that differs from the sensor, and the cells are compared again to show
    // verify wrote nothing.
    EXPECT_EQ(differs.status, 5);
    EXPECT_EQ(differs.out, "Config: sensor=66 file=2\nucOffsetMin: sensor=20 file=33\n");
    EXPECT_EQ(Contents(s.cells()), cells);
}

TEST(MemoryImage, FlashCheckNamesTheBlocksAndNeedsNoSensor)
{
    // The HEX file holds one 16-byte record at 0x0100 plus the end record. KUVOT_none.hex is never
    // written, so its check ends with status 6.
    kuvot::test::FirmwareFiles files;
    files.write("KUVOT_2_6.hex", kuvot::test::HexRecord(0x0100, kuvot::test::Bytes(16, 7)) + kuvot::test::kEndOfFileRecord);
    // No simulator: a run that touched an adapter would find none.
    const ToolRun run = RunTool({"flash", "--check", files.qpath("KUVOT_2_6.hex")});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QString::fromUtf8("Die Datei ist in Ordnung: 5 Blöcke zu je 64 Bytes würden übertragen.\n"));
    EXPECT_EQ(RunTool({"flash", "--check", files.qpath("KUVOT_none.hex")}).status, 6);
}

} // namespace
