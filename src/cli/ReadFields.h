#pragma once

#include "core/device/MeasurementBlock.h"

#include <vector>

namespace kuvot::cli {

struct NamedValue {
    const char* name;
    int value;
};

// The parameter cells by field name, 16-bit fields whole.
std::vector<NamedValue> ParameterFields(const DeviceImage& image);

// The decoded measurements of a read-all block, by field name.
std::vector<NamedValue> MeasurementFields(const MeasurementBlock& block);

} // namespace kuvot::cli
