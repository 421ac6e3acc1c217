#pragma once

#include "core/firmware/HexRegion.h"
#include "core/link/AdapterLink.h"
#include "core/text/MessageLog.h"
#include "core/text/Prompts.h"

#include <array>
#include <cstdint>

namespace kuvot {

constexpr unsigned kBlockSize = 64;
// Index low byte, index high byte, the block's bytes, their sum.
using BlockFrame = std::array<std::uint8_t, 2 + kBlockSize + 1>;

// Blocks of 64 bytes that cover every address from 0 through the region's
// highest written one.
unsigned BlockCount(const HexRegion& region);

// Block `index` of the region; bytes outside the region or never written
// are sent erased (0xFF).
BlockFrame MakeBlockFrame(const HexRegion& region, unsigned index);

// What a programming run shows while it runs: the main window draws it, a
// test records it. The log lines arrive translated.
class BootloaderSink : public MessageLog {
public:
    virtual void beep(Prompts::Beep kind) = 0;
    // The blocks are about to go, `count` of them.
    virtual void blocksStarting(unsigned count) = 0;
    // Block `index` goes next, also when it is sent again; the window lets
    // pending events run here.
    virtual void blockNext(unsigned index) = 0;
    // The dialogue ran to its end frame; `succeeded` as the log says.
    virtual void blocksDone(bool succeeded) = 0;
};

// A block the bootloader keeps answering 0xFF for is not sent for ever: the
// flash cell is broken or the line is, and a technician wants to know.
constexpr int kFaultyAnswersPerBlock = 10;

// The dialogue with the sensor's bootloader on an open adapter: the connect
// byte, the region block by block, the end frame. Returns 0 when it ran to
// its end (also with blocks sent again) and 5 when it was aborted.
int BootloaderProgram(AdapterLink& link, FtHandle handle, const HexRegion& region, BootloaderSink& sink);

// The whole programming run for the HEX file at `path`: read into the
// firmware image, the adapter opened for the run alone, the dialogue, the
// adapter closed. Every outcome goes to the sink's log.
void ProgramHexFile(AdapterLink& link, PortId portId, const QString& path, BootloaderSink& sink);

} // namespace kuvot
