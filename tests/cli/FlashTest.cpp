#include "RunTool.h"

#include "core/firmware/FirmwareFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using kuvot::test::Bytes;

Bytes FileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    return Bytes(bytes.begin(), bytes.end());
}

TEST(Flash, FlashedProgramInTheStateFolderMatchesTheHexFile)
{
    QTemporaryDir state;
    kuvot::test::FirmwareFiles files;
    const Bytes program = kuvot::test::RandomBytes(7, 1000);
    std::string text;
    for (std::size_t at = 0; at < program.size(); at += 16)
        text += kuvot::test::HexRecord(static_cast<std::uint16_t>(at),
                                       Bytes(program.begin() + at, program.begin() + std::min(at + 16, program.size())));
    files.write("KUVOT_2_4.hex", text + kuvot::test::kEndOfFileRecord);

    const ToolRun run = RunSimulated({"--simulator-state", state.path(), "--yes", "flash", files.qpath("KUVOT_2_4.hex")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("Update 100%")) << "plain progress lines without a terminal";
    EXPECT_EQ(FileBytes(QDir(state.path()).filePath("flash.bin")), kuvot::test::FlashedImage(0, program));

    const ToolRun info = RunSimulated({"--simulator-state", state.path(), "info"});
    EXPECT_EQ(info.status, 0) << "the sensor runs its new program: " << info.err.toStdString();
}

TEST(Flash, FilesThatCannotBeFlashedSendNothing)
{
    QTemporaryDir state;
    kuvot::test::FirmwareFiles files;
    files.write("KUVOT_broken.hex", ":10000000FFFF\n");
    files.write("other.hex", kuvot::test::HexRecord(0, Bytes(16, 1)) + kuvot::test::kEndOfFileRecord);
    for (const char* name : {"KUVOT_broken.hex", "other.hex", "KUVOT_missing.hex"}) {
        const ToolRun run = RunSimulated({"--simulator-state", state.path(), "--yes", "flash", files.qpath(name)});
        EXPECT_EQ(run.status, 6) << name;
        EXPECT_FALSE(run.err.contains("Updatemodus")) << name << ": " << run.err.toStdString();
    }
}

} // namespace
