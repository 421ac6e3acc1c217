#include "core/identity/CellImageFile.h"

#include "core/files/RegularFile.h"
#include "core/firmware/HexRegion.h"
#include "core/firmware/HexWriter.h"
#include "core/text/Fill.h"
#include "core/text/Translate.h"

#include <algorithm>
#include <sstream>

namespace kuvot {

namespace {

// 256 cells take some 720 bytes as HEX; a file far beyond is something else.
constexpr std::uintmax_t kCellImageMaxBytes = 64 * 1024;
constexpr std::uint32_t kWholeAddress = 0xFFFFFFFF;

bool IsHexName(const QString& path)
{
    return path.endsWith(QLatin1String(".hex"), Qt::CaseInsensitive);
}

// The cells a HEX text gives, with `fill` where it gives none; records beyond
// the cells go into a second region, so that they show.
bool HexCells(const std::string& text, std::uint8_t fill, CellImage& cells, bool& beyond)
{
    std::array<HexRegion, 2> regions;
    SetUpHexRegion(regions[0], 0, 255, kWholeAddress, fill);
    SetUpHexRegion(regions[1], 256, 0xFFFF, kWholeAddress, fill);
    std::istringstream in(text);
    if (hex2bin(in, regions, nullptr) != 0)
        return false;
    std::copy(regions[0].data.begin(), regions[0].data.end(), cells.begin());
    beyond = regions[1].lowest <= regions[1].highest;
    return true;
}

} // namespace

std::string CellImageBytes(const QString& path, const CellImage& cells)
{
    if (IsHexName(path))
        return IntelHex(cells);
    return std::string(cells.begin(), cells.end());
}

std::optional<CellImage> ReadCellImage(const QString& path, QString& problem)
{
    const FileRead read = ReadRegularFile(path, kCellImageMaxBytes);
    if (!read.bytes) {
        problem = UnreadableFileLine(path, read.reason);
        return std::nullopt;
    }
    CellImage cells{};
    if (!IsHexName(path)) {
        if (read.bytes->size() != cells.size()) {
            problem = Fill(T("Die Datei \"%s\" hat %d Bytes, ein Speicherabbild hat 256."),
                           {path, static_cast<qulonglong>(read.bytes->size())});
            return std::nullopt;
        }
        std::copy(read.bytes->begin(), read.bytes->end(), cells.begin());
        return cells;
    }
    // Read twice with different fills: a cell the file does not give differs.
    CellImage erased{};
    bool beyond = false;
    if (!HexCells(*read.bytes, 0x00, cells, beyond) || !HexCells(*read.bytes, 0xFF, erased, beyond)) {
        problem = Fill(T("Die Datei \"%s\" ist keine gültige Intel-HEX-Datei."), {path});
        return std::nullopt;
    }
    const auto gap = std::mismatch(cells.begin(), cells.end(), erased.begin());
    if (gap.first != cells.end()) {
        problem = Fill(T("Die Datei \"%s\" gibt Zelle %d nicht an."), {path, static_cast<int>(gap.first - cells.begin())});
        return std::nullopt;
    }
    if (beyond) {
        problem = Fill(T("Die Datei \"%s\" enthält Daten nach Zelle 255."), {path});
        return std::nullopt;
    }
    return cells;
}

} // namespace kuvot
