#pragma once

#include "core/sim/SimLine.h"

#include <chrono>

namespace kuvot::sim {

using namespace std::chrono_literals;

// The simulated sensor's own timing. The figures are chosen so that the
// program's pauses are both sufficient and needed.

// The sensor's processor answers a request a moment after its last byte.
constexpr Time kAnswerDelay = 2ms;
// A partial frame older than this is dropped: the next byte starts afresh.
constexpr Time kFrameGap = 20ms;
// From power-up until the strap is read and the firmware runs (the connect
// waits 250 ms before it releases the strap).
constexpr Time kBootTime = 200ms;
// The supply capacitor carries the sensor through shorter interruptions; the
// mode-line sequences keep it off for 500 ms.
constexpr Time kResetOffTime = 300ms;
// After the strap is released the setup firmware debounces it before it
// listens (the connect pauses 50 ms before the identify frame).
constexpr Time kStrapSettle = 30ms;
// The reference and gain calibrations measure for this long before answering
// (the program waits 400 ms).
constexpr Time kCalibrationTime = 300ms;
// Storing one written cell in the EEPROM (erase and write). Written cells
// wait their turn in the firmware's queue while frames keep arriving every
// 12.5 ms, so the 24 cells of a send-all are stored about 70 ms after its
// last frame (the program waits 450 ms); a request that comes while cells
// are being stored is lost.
constexpr Time kCellStoreTime = 15ms;
// Writing one 64-byte block into the flash.
constexpr Time kBlockProgramTime = 20ms;

} // namespace kuvot::sim
