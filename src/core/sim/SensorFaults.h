#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace kuvot::sim {

// What can go wrong with an answer of the command table.
enum class AnswerFault {
    Silent,      // no answer at all (the line still echoes the request)
    Short,       // the last `dropBytes` bytes are never sent
    BadChecksum, // the last byte is off by one
    WrongAck,    // a one-byte acknowledgement comes back as 0x00
    Late,        // the whole answer comes `delay` later (a sensor slowed by a fault)
};

// One switchable fault: which requests it hits and how often, e.g.
// FaultRule(AnswerFault::BadChecksum).forCommand(0xED).only(2).
struct FaultRule {
    explicit FaultRule(AnswerFault kind = AnswerFault::Silent) : kind(kind) {}

    FaultRule& forCommand(std::uint8_t code)
    {
        data = code;
        address = 0xFF;
        return *this;
    }
    FaultRule& forCellReads()
    {
        address = 0xFE;
        return *this;
    }
    FaultRule& forCellRead(std::uint8_t cell)
    {
        data = cell;
        return forCellReads();
    }
    FaultRule& only(int answers)
    {
        remaining = answers;
        return *this;
    }
    FaultRule& dropping(unsigned bytes)
    {
        dropBytes = bytes;
        return *this;
    }
    FaultRule& delayedBy(std::chrono::microseconds by)
    {
        delay = by;
        return *this;
    }

    AnswerFault kind;
    // Requests it applies to; unset matches any. For a command, data is the
    // command code and address 0xFF; a cell read has address 0xFE.
    std::optional<std::uint8_t> data;
    std::optional<std::uint8_t> address;
    int remaining = -1; // answers it still spoils; -1 = all of them
    unsigned dropBytes = 1;
    std::chrono::microseconds delay{0};
};

// What the bootloader answers for one block instead of programming it.
struct BlockFault {
    std::uint8_t answer = 0xFF;
    int times = 1; // -1 = every time the block comes
};

struct SensorFaults {
    std::vector<FaultRule> rules;
    // Cells whose writes are acknowledged by nothing and stored nowhere.
    std::set<std::uint8_t> refusingCells;
    std::map<unsigned, BlockFault> blocks;
    bool bootloaderSilent = false;
    // Forces the status byte of the reference calibrations (0, 1 or other).
    std::optional<std::uint8_t> calibrationStatus;
    // What the reference calibrations measure instead of the live channels;
    // the status follows from it as usual.
    std::optional<std::uint16_t> referenceReading;
};

} // namespace kuvot::sim
