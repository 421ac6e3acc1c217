#pragma once

#include "core/device/DeviceImage.h"
#include "core/link/CommandFrame.h"
#include "core/link/FtdiDriver.h"
#include "core/link/PortId.h"

namespace kuvot {

// The process-wide state of the manager: owned by the main window for the
// life of the process and handed by reference to the other two windows.
struct ManagerState {
    FtHandle LinkHandle = 0;
    kuvot::PortId PortId = 1;
    kuvot::DeviceImage DeviceImage{};
    kuvot::AnswerBuffer AnswerBuffer{};

    bool WarningsEnabled = true;
    bool AdminMode = false;
    bool DebugTrace = false;

    // Outcome and one-run modifiers of read-all.
    bool ReadDone = false;
    bool QuietRead = false;
    bool SkipDecode = false;
    int ReadCounter = 1;

    // The list position of the adapter selector kept in the preferences.
    int ComPortIndex = 0;
};

} // namespace kuvot
