#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace kuvot {

// Request frame: data, address, (data + address) mod 256.
using CommandFrame = std::array<std::uint8_t, 3>;

constexpr std::uint8_t kAddressRead = 0xFE;
constexpr std::uint8_t kAddressCommand = 0xFF;
constexpr std::uint8_t kHighestWritableCell = 253;
constexpr int kEchoLength = 3;

// Command codes (sent with the command address 0xFF).
namespace Command {
constexpr std::uint8_t Identify = 0xF0;
constexpr std::uint8_t VersionQuery = 0x02;
constexpr std::uint8_t ReadAll = 0xED;
constexpr std::uint8_t CalibrateRef0 = 0xEE;
constexpr std::uint8_t CalibrateRef1 = 0xEF;
constexpr std::uint8_t CalibrateGain = 0xEB;
constexpr std::uint8_t EnterUpdateMode = 0xEA;
constexpr std::uint8_t DumpCells = 0xEC;
} // namespace Command

// Answer lengths after the echo.
namespace AnswerLength {
constexpr int Identity = 5;
constexpr int ReadAll = 75;
constexpr int Cell = 2;
constexpr int Calibration = 4;
constexpr int Acknowledge = 1;
constexpr int Dump = 256;
} // namespace AnswerLength

// Cells of the sensor's parameter memory with a meaning of their own.
namespace Cell {
constexpr std::uint8_t IdHigh = 200;
constexpr std::uint8_t IdLow = 201;
constexpr std::uint8_t GainCalibrations = 252;
constexpr std::uint8_t LowerRefCalibrations = 253;
constexpr std::uint8_t UpperRefCalibrations = 254;
constexpr std::uint8_t Updates = 255;
} // namespace Cell

constexpr CommandFrame MakeFrame(std::uint8_t data, std::uint8_t address)
{
    return {data, address, static_cast<std::uint8_t>(data + address)};
}
constexpr CommandFrame MakeCommand(std::uint8_t code) { return MakeFrame(code, kAddressCommand); }
constexpr CommandFrame MakeCellWrite(std::uint8_t cell, std::uint8_t value) { return MakeFrame(value, cell); }
constexpr CommandFrame MakeCellRead(std::uint8_t cell) { return MakeFrame(cell, kAddressRead); }

// Numbers of two bytes travel high byte first, in answers and in the cells.
constexpr std::uint16_t HighFirst(const std::uint8_t* bytes)
{
    return static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1]);
}

// 8-bit sum of n bytes.
std::uint8_t Sum8(const std::uint8_t* bytes, std::size_t n);

enum class AnswerStatus {
    Ok,
    Short,       // fewer bytes than expected, or a failed read
    BadChecksum, // the last byte is not the sum of the others
};

// `received` is what the read returned (a count or -1).
AnswerStatus CheckAnswer(const std::uint8_t* answer, int received, int expected, bool hasChecksum = true);

// The one receive area every answer is read into, from index 0.
using AnswerBuffer = std::array<std::uint8_t, 256>;

} // namespace kuvot
