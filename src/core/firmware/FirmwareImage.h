#pragma once

#include "core/firmware/HexRegion.h"

#include <QString>

#include <array>

namespace kuvot {

// The sensor's flash as a programming run sees it: the application region,
// which goes to the bootloader, and the upper region above it, which the
// file may fill but which is never sent. Records at 0x4000 and above fall
// into neither and are dropped.
struct FirmwareImage {
    static constexpr std::uint32_t kApplicationEnd = 0x39FF;
    static constexpr std::uint32_t kUpperEnd = 0x3FFF;

    FirmwareImage();
    ~FirmwareImage();
    FirmwareImage(const FirmwareImage&) = delete;
    FirmwareImage& operator=(const FirmwareImage&) = delete;

    HexRegion& application() { return regions[0]; }

    std::array<HexRegion, 2> regions;
};

// Reads the Intel HEX file at `path` into `image`. Returns an empty text, or
// the log line that says why the file cannot be used.
QString ReadFirmwareFile(const QString& path, FirmwareImage& image);

// True once a data record has reached the region: a region nobody wrote into
// would go to the bootloader as one erased block over the program's start.
bool HasData(const HexRegion& region);

// The bootloader's refusal of a region without data, as the abort reason.
QString NoDataReason();

// Everything that would stop a programming run with this file before its
// first byte goes to the sensor, as the log line; empty when there is none.
QString CheckFirmwareFile(const QString& path);

} // namespace kuvot
