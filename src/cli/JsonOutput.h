#pragma once

#include "cli/Console.h"
#include "core/device/MeasurementBlock.h"
#include "core/link/PortId.h"

#include <QJsonArray>
#include <QJsonObject>

#include <array>
#include <optional>

namespace kuvot::cli {

// The version of the JSON documents' layout (README, "JSON output"); raised
// whenever a field changes its meaning or goes away, not when one is added.
inline constexpr int kJsonSchema = 2;

// The fields every document starts with: schema, command, and the adapter's
// port ID when an adapter was used.
QJsonObject JsonDocument(const char* command, std::optional<PortId> port = std::nullopt);

// One object on standard output.
void PrintJson(Console& console, const QJsonObject& document);

// A decoded value as the window shows it, with its unit: {"value": …, "unit": "°C"}.
QJsonObject WithUnit(const QJsonValue& value, const char* unit);

// The identity bytes, raw and decoded ("2.3" for firmware 23).
QJsonObject IdentityJson(std::uint8_t firmware, std::uint16_t hardwareId, std::uint8_t requiredManager);

// Whether this manager fits the sensor, from the version answer: the
// versions as numbers, so that it reads the same in every language.
QJsonObject VersionCheckJson(std::uint8_t firmware, std::uint8_t requiredManager);

// A part of a report that failed: the sensor gave no or a wrong answer.
QJsonObject NoAnswerJson();

// A read-all block: every parameter and measurement raw by field name, and
// what the window shows decoded (temperature, delays, minimum on-time, output
// voltage, temperature factor) with the unit.
QJsonObject BlockJson(const MeasurementBlock& block);

// The four counters by name (updates, upperReference, lowerReference, gain);
// null for one that gave no valid answer.
QJsonObject CountersJson(const std::array<std::optional<int>, 4>& counts);

// The 256 cells, cell 0 first.
QJsonArray CellsJson(const std::uint8_t* cells);

} // namespace kuvot::cli
