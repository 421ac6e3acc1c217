#pragma once

#include "core/device/DeviceImage.h"

#include <cstdint>

namespace kuvot {

constexpr int kMeasurementBlockSize = 75;

// The read-all answer, decoded. All 16-bit values arrive high byte first.
struct MeasurementBlock {
    DeviceImage parameters; // bytes 0-23
    std::uint16_t P0 = 0;
    std::uint16_t P1 = 0;
    std::uint16_t P2 = 0;
    std::uint16_t ADCTemp = 0;
    std::uint16_t Max0From = 0;
    std::uint16_t Max0To = 0;
    std::uint16_t Max0 = 0;
    std::uint16_t Max1From = 0;
    std::uint16_t Max1To = 0;
    std::uint16_t Max1 = 0;
    std::uint16_t Max2From = 0;
    std::uint16_t Max2To = 0;
    std::uint16_t Max2 = 0;
    std::uint16_t Summe = 0;
    std::uint8_t Status = 0;
    std::uint8_t DynTime = 0; // ms; 0 = static operation
    std::uint16_t RefMin = 0;
    std::uint16_t RefMax = 0;
    std::uint16_t LevelMin = 0;
    std::uint16_t LevelMax = 0;
    std::uint16_t Ref1Mess = 0;
    std::uint16_t DAC = 0;
    std::uint16_t DACLin = 0; // 1023 = 10 V
    std::uint16_t SummeTK = 0;
    std::uint8_t firmwareVersion = 0;
    std::uint16_t hardwareId = 0;
    std::uint8_t requiredManagerVersion = 0;
};

namespace StatusBit {
constexpr std::uint8_t OutputOn = 0x01;
constexpr std::uint8_t Error = 0x02;
constexpr std::uint8_t NormallyClosed = 0x04;
} // namespace StatusBit

// Decodes kMeasurementBlockSize bytes; length and checksum are checked apart
// (CheckAnswer), so any 75 bytes decode.
MeasurementBlock DecodeMeasurementBlock(const std::uint8_t* answer);

// Channel percentage; the low byte of the quotient, so a value above full
// scale wraps rather than being limited to 100.
std::uint8_t Pct(std::uint16_t p);
constexpr int ComplementaryPct(std::uint8_t pct) { return 100 - pct; }

// Temperature in °C from the raw ADC value; meaningful only for adcTemp != 0.
int TemperatureC(std::uint16_t adcTemp);

// Number of measuring cycles from the exponent in Status bits 5-7.
int MeasuringCycles(std::uint8_t status);

// Analogue output voltage.
float OutputVoltage(std::uint16_t dacLin);

// With strip-edge control the analogue output is what matters, otherwise
// the compensated sum.
std::uint16_t ChartBarValue(const MeasurementBlock& block, bool bkrTicked);

} // namespace kuvot
