#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace kuvot {

// The sensor's 256 EEPROM cells in a file of their own: raw, cell 0 first,
// or Intel HEX from address 0 when the name ends in ".hex".
using CellImage = std::array<std::uint8_t, 256>;

// The file's bytes for `cells`, in the form its name asks for.
std::string CellImageBytes(const QString& path, const CellImage& cells);

// The cells a file holds. A raw file must be exactly 256 bytes; a HEX file
// must give every cell 0-255 and nothing beyond. Empty with `problem` set (one
// sentence with the path) otherwise.
std::optional<CellImage> ReadCellImage(const QString& path, QString& problem);

} // namespace kuvot
