#include "core/firmware/FirmwareImage.h"

#include "core/text/Fill.h"
#include "core/text/Translate.h"

#include <filesystem>
#include <fstream>

namespace kuvot {

namespace {
constexpr std::uint32_t kWholeAddress = 0xFFFFFFFF;
// Flash that no record wrote reads back erased.
constexpr std::uint8_t kErased = 0xFF;
} // namespace

FirmwareImage::FirmwareImage()
{
    // A region whose buffer cannot be had takes no records, so the image
    // then counts as empty and is never sent.
    SetUpHexRegion(regions[0], 0x0000, kApplicationEnd, kWholeAddress, kErased);
    SetUpHexRegion(regions[1], kApplicationEnd + 1, kUpperEnd, kWholeAddress, kErased);
}

FirmwareImage::~FirmwareImage()
{
    for (HexRegion& region : regions)
        ReleaseHexRegion(region);
}

QString ReadFirmwareFile(const QString& path, FirmwareImage& image)
{
    // A wide path reaches every file name the person can choose, on any system.
    std::ifstream file(std::filesystem::path(path.toStdU16String()));
    if (!file.is_open())
        return T("Fehler: kann Datei nicht öffnen");
    if (hex2bin(file, image.regions, nullptr) != 0)
        return Fill(T("Fehler: Datei %s ist kein gueltges Hex-File\n"), {path});
    return {};
}

bool HasData(const HexRegion& region)
{
    return !region.data.empty() && region.lowest <= region.highest;
}

QString NoDataReason()
{
    return T("Die Datei enthält keine Daten für den Programmbereich");
}

QString CheckFirmwareFile(const QString& path)
{
    FirmwareImage image;
    if (QString problem = ReadFirmwareFile(path, image); !problem.isEmpty())
        return problem;
    // The reader drops such a record whole: the program would go to the
    // sensor without its first bytes as well as without those above.
    if (const auto& overrun = image.application().overrun)
        return Fill(T("Fehler: Der Datensatz bei Adresse 0x%04X reicht in den Bootloader-Bereich ab 0x%04X"),
                    {*overrun, FirmwareImage::kApplicationEnd + 1});
    if (!HasData(image.application()))
        return Fill(T("Fehler: %s"), {NoDataReason()});
    return {};
}

} // namespace kuvot
