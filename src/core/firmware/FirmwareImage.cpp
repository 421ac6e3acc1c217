#include "core/firmware/FirmwareImage.h"

#include "core/files/RegularFile.h"
#include "core/text/Fill.h"
#include "core/text/Translate.h"

#include <algorithm>
#include <sstream>

namespace kuvot {

namespace {
constexpr std::uint32_t kWholeAddress = 0xFFFFFFFF;
// Flash that no record wrote reads back erased.
constexpr std::uint8_t kErased = 0xFF;
// A full image of 16 KiB in records of 16 bytes takes some 45 KB of text;
// anything beyond this bound is not a program for this sensor, and a file
// that never ends must not be read for ever.
constexpr std::uintmax_t kFirmwareFileMaxBytes = 4 << 20;

// The line the reader stopped in: it takes the text line by line and stops
// right after the line it could not use.
std::size_t FailedLine(std::istringstream& in, const std::string& text)
{
    const auto at = in.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in);
    const auto end = at < 0 ? text.size() : std::min(static_cast<std::size_t>(at), text.size());
    const auto newlines = static_cast<std::size_t>(std::count(text.begin(), text.begin() + end, '\n'));
    return end > 0 && text[end - 1] == '\n' ? newlines : newlines + 1;
}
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
    // The log's line first, then the reason, which names the file.
    const FileRead read = ReadRegularFile(path, kFirmwareFileMaxBytes);
    if (!read.bytes)
        return T("Fehler: kann Datei nicht öffnen") + QLatin1Char('\n') + UnreadableFileLine(path, read.reason);
    std::istringstream text(*read.bytes);
    std::vector<std::string> errors;
    if (hex2bin(text, image.regions, &errors) != 0)
        return Fill(T("Fehler: Datei %s ist kein gueltges Hex-File\n"), {path})
               + Fill(T("Zeile %d: %s"), {static_cast<qulonglong>(FailedLine(text, *read.bytes)),
                                          T(QString::fromStdString(errors.empty() ? std::string() : errors.front()))});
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
