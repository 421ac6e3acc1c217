#pragma once

#include "core/link/Clock.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace kuvot::sim {

using Time = Clock::Time;

// Whoever listens at the far end of the wire (the simulated sensor).
class LinePeer {
public:
    virtual ~LinePeer() = default;
    // `readable` is false when the adapter's line settings differ from the
    // sensor's 2400 baud 8N1: the sensor then sees only framing errors.
    virtual void onByte(std::uint8_t value, Time at, bool readable) = 0;
};

enum class Sender { Adapter, Sensor };

struct WireByte {
    Time start;
    Time end;
    std::uint8_t value; // as sent
    Sender from;
    std::uint8_t heard; // as received: differs when the two sides collided
};

// The single-wire bus between adapter and sensor, simulated lazily: nothing
// happens until someone asks for the state at a later time. Every byte on the
// wire, whoever sent it, lands in the adapter's receive queue when its stop
// bit ends (that is the echo), and stays there until it is read or purged.
// Neither side waits for the other: each sends its bytes back to back, and
// when both send at once the wire carries the AND of the two (either side
// pulls it low), so both read garbled bytes.
class SimLine {
public:
    void setPeer(LinePeer* peer) { peer_ = peer; }

    // Line settings of the adapter side; the sensor only speaks 2400 8N1.
    void setBaud(unsigned baud) { baud_ = baud; }
    void setFraming(std::uint8_t wordLength, std::uint8_t stopBits, std::uint8_t parity);
    unsigned baud() const { return baud_; }
    bool settingsMatchSensor() const;
    Time byteTime() const;

    // Processes everything that happens up to `t` (never goes back).
    void advanceTo(Time t);
    Time now() const { return now_; }
    std::optional<Time> nextEventTime() const;

    // Adapter side.
    void sendFromAdapter(const std::uint8_t* bytes, unsigned n);
    // Bytes written but not yet fully on the wire.
    unsigned transmitQueue() const;
    void purgeTransmit();
    std::size_t received() const { return rx_.size(); }
    // Arrival time of the n-th byte in the receive queue (1-based).
    Time arrivalOf(std::size_t n) const { return rx_[n - 1].first; }
    std::vector<std::uint8_t> take(std::size_t n);
    void purgeReceive() { rx_.clear(); }

    // Sensor side: bytes go out one after the other, starting no earlier than
    // `readyAt`, whatever the adapter does. Returns when the last stop bit ends.
    Time sendFromSensor(const std::vector<std::uint8_t>& bytes, Time readyAt);
    // Drops the sensor's bytes that have not started yet (it lost power).
    void cancelSensorBytes();
    // Runs `action` at `at`; the sensor's own timers (boot, calibration).
    void schedule(Time at, std::function<void()> action);

    // What went over the wire, in time order of completion; the most recent
    // kLogLimit bytes, so a simulator left polling for days stays small.
    static constexpr std::size_t kLogLimit = 1 << 16;
    const std::deque<WireByte>& log() const { return log_; }
    // The adapter's bytes only, as sent.
    std::vector<std::uint8_t> adapterBytes() const;
    void clearLog() { log_.clear(); }

private:
    struct Pending {
        Time start;
        Time end;
        std::uint8_t value;
    };
    void complete(const Pending& byte, Sender from, std::uint8_t heard);
    // What a receiver makes of `byte` with the other side's bytes on the
    // wire; `collided` tells whether any of them overlapped it.
    std::uint8_t heard(const Pending& byte, Sender from, bool& collided) const;

    LinePeer* peer_ = nullptr;
    unsigned baud_ = 9600; // the chip's setting after it opens
    std::uint8_t wordLength_ = 8;
    std::uint8_t stopBits_ = 0;
    std::uint8_t parity_ = 0;

    Time now_{0};
    Time wireFree_{0};
    std::deque<Pending> fromAdapter_;
    std::deque<Pending> fromSensor_;
    // The last byte each side finished: a byte may still overlap it.
    Pending lastFromAdapter_{};
    Pending lastFromSensor_{};
    std::multimap<Time, std::function<void()>> timers_;
    std::deque<std::pair<Time, std::uint8_t>> rx_;
    std::deque<WireByte> log_;
};

} // namespace kuvot::sim
