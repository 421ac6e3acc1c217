#pragma once

#include "cli/Station.h"
#include "core/device/DeviceImage.h"
#include "core/device/MeasurementBlock.h"

#include <optional>

namespace kuvot::cli {

// The sensor's measurement block as it is now, after the settling pause the
// window's connect makes before its read-all.
std::optional<MeasurementBlock> ReadBlock(Station& station);

// The parameter cells of that block.
std::optional<DeviceImage> ReadImage(Station& station);

// Send-all of `image`. Beyond the window's check that the read-back answers,
// the cells read back must be the ones sent: a script has no eyes on them.
ExitStatus SendImage(Station& station, const DeviceImage& image);

} // namespace kuvot::cli
