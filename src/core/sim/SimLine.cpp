/*
 * Simulates the wire between adapter and sensor as time-stamped byte intervals. Writes from either
 * side queue bytes back to back; advanceTo then completes bytes and runs timers in time order,
 * checking each byte against the other side's bytes for overlap. A finished byte goes to the log
 * and the adapter's receive queue, and an adapter byte also goes to the peer. All state moves
 * forward only when someone calls advanceTo.
 */
#include "core/sim/SimLine.h"

#include <algorithm>

namespace kuvot::sim {

namespace {
constexpr unsigned kSensorBaud = 2400;
constexpr std::int64_t kMicrosPerSecond = 1'000'000;
// The driver's receive buffer; what arrives beyond it is lost (overrun).
constexpr std::size_t kReceiveCapacity = 1 << 16;
constexpr int kBitsPerByte = 10; // start bit, 8 data bits, stop bit

// The level a byte puts on the wire at `t`: high when idle, low for the start
// bit, then the data bits from the lowest.
bool LevelAt(std::uint8_t value, Time start, Time end, Time t)
{
    if (t < start || t >= end)
        return true;
    // The byte's time is split into ten equal bits: with start 0, end 4170 and t 2000, bit is 4,
    // so data bit 3 is on the wire.
    const auto bit = (t - start) * kBitsPerByte / (end - start);
    if (bit == 0)
        return false;
    if (bit > 8)
        return true;
    return (value >> (bit - 1)) & 1;
}
} // namespace

void SimLine::setFraming(std::uint8_t wordLength, std::uint8_t stopBits, std::uint8_t parity)
{
    wordLength_ = wordLength;
    stopBits_ = stopBits;
    parity_ = parity;
}

bool SimLine::settingsMatchSensor() const
{
    return baud_ == kSensorBaud && wordLength_ == 8 && stopBits_ == 0 && parity_ == 0;
}

Time SimLine::byteTime() const
{
    // Start bit, data bits, parity bit if any, one or two stop bits.
    const std::int64_t bits = 1 + wordLength_ + (parity_ != 0 ? 1 : 0) + (stopBits_ == 2 ? 2 : 1);
    // At 2400 baud 8N1 this is 10 bits: (10000000 + 1200) / 2400 = 4167 µs. The max guards against
    // a baud of zero.
    return Time((bits * kMicrosPerSecond + baud_ / 2) / std::max(baud_, 1u));
}

std::optional<Time> SimLine::nextEventTime() const
{
    std::optional<Time> next;
    auto consider = [&next](Time t) {
        if (!next || t < *next)
            next = t;
    };
    if (!fromAdapter_.empty())
        consider(fromAdapter_.front().end);
    if (!fromSensor_.empty())
        consider(fromSensor_.front().end);
    if (!timers_.empty())
        consider(timers_.begin()->first);
    return next;
}

void SimLine::advanceTo(Time t)
{
    for (;;) {
        const std::optional<Time> next = nextEventTime();
        if (!next || *next > t)
            break;
        now_ = std::max(now_, *next);
        // On equal times an adapter byte completes before a sensor byte, and both before a timer.
        if (!fromAdapter_.empty() && fromAdapter_.front().end == *next) {
            const Pending byte = fromAdapter_.front();
            fromAdapter_.pop_front();
            bool collided = false;
            const std::uint8_t value = heard(byte, Sender::Adapter, collided);
            complete(byte, Sender::Adapter, value);
            lastFromAdapter_ = byte;
            // The sensor takes a garbled byte for a framing error.
            if (peer_)
                peer_->onByte(value, byte.end, settingsMatchSensor() && !collided);
        } else if (!fromSensor_.empty() && fromSensor_.front().end == *next) {
            const Pending byte = fromSensor_.front();
            fromSensor_.pop_front();
            bool collided = false;
            complete(byte, Sender::Sensor, heard(byte, Sender::Sensor, collided));
            lastFromSensor_ = byte;
        } else {
            auto timer = timers_.begin();
            // The timer is removed before it runs, so the action may schedule further timers or
            // send bytes; the loop looks for the next event again afterwards.
            std::function<void()> action = std::move(timer->second);
            timers_.erase(timer);
            action();
        }
    }
    now_ = std::max(now_, t);
}

void SimLine::complete(const Pending& byte, Sender from, std::uint8_t heard)
{
    log_.push_back({byte.start, byte.end, byte.value, from, heard});
    if (log_.size() > kLogLimit)
        log_.pop_front();
    // When the queue is full the new byte is dropped and older ones are kept.
    if (rx_.size() < kReceiveCapacity)
        rx_.emplace_back(byte.end, heard);
}

std::uint8_t SimLine::heard(const Pending& byte, Sender from, bool& collided) const
{
    const std::deque<Pending>& others = from == Sender::Adapter ? fromSensor_ : fromAdapter_;
    const Pending& lastOther = from == Sender::Adapter ? lastFromSensor_ : lastFromAdapter_;
    std::vector<Pending> overlapping;
    // The other side's last finished byte may have started earlier and still overlap the start of
    // this one.
    if (lastOther.end > byte.start)
        overlapping.push_back(lastOther);
    for (const Pending& other : others) {
        // Queues are in time order, so the first byte starting after this one ends closes the
        // search.
        if (other.start >= byte.end)
            break;
        overlapping.push_back(other);
    }
    // A collision is flagged even when the sampled bits happen to equal the sent value.
    collided = !overlapping.empty();
    if (!collided)
        return byte.value;
    // The receiver samples each data bit in its middle, timed from the start
    // bit of the byte it is reading.
    const Time bit = (byte.end - byte.start) / kBitsPerByte;
    std::uint8_t value = 0;
    for (int k = 0; k < 8; ++k) {
        // At 4167 µs per byte a bit lasts 416, so data bit 0 is sampled at start + 624.
        const Time t = byte.start + bit * (k + 1) + bit / 2;
        bool level = LevelAt(byte.value, byte.start, byte.end, t);
        for (const Pending& other : overlapping)
            level = level && LevelAt(other.value, other.start, other.end, t);
        if (level)
            value |= static_cast<std::uint8_t>(1u << k);
    }
    return value;
}

void SimLine::sendFromAdapter(const std::uint8_t* bytes, unsigned n)
{
    // Each byte keeps the duration of the settings in force when it was written.
    Time start = fromAdapter_.empty() ? now_ : std::max(now_, fromAdapter_.back().end);
    for (unsigned i = 0; i < n; ++i) {
        fromAdapter_.push_back({start, start + byteTime(), bytes[i]});
        start = fromAdapter_.back().end;
    }
}

unsigned SimLine::transmitQueue() const
{
    return static_cast<unsigned>(fromAdapter_.size());
}

void SimLine::purgeTransmit()
{
    // Only bytes that have not started are dropped; a byte already on the wire finishes.
    while (!fromAdapter_.empty() && fromAdapter_.back().start >= now_)
        fromAdapter_.pop_back();
}

std::vector<std::uint8_t> SimLine::take(std::size_t n)
{
    n = std::min(n, rx_.size());
    std::vector<std::uint8_t> out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        out.push_back(rx_.front().second);
        rx_.pop_front();
    }
    return out;
}

Time SimLine::sendFromSensor(const std::vector<std::uint8_t>& bytes, Time readyAt)
{
    // The sensor talks at its own fixed rate, whatever the adapter is set to.
    const Time perByte((10 * kMicrosPerSecond + kSensorBaud / 2) / kSensorBaud);
    // Bytes start no earlier than now or the end of the sensor's last queued byte.
    Time end = std::max(readyAt, now_);
    if (!fromSensor_.empty())
        end = std::max(end, fromSensor_.back().end);
    for (std::uint8_t b : bytes) {
        fromSensor_.push_back({end, end + perByte, b});
        end += perByte;
    }
    return end;
}

void SimLine::cancelSensorBytes()
{
    while (!fromSensor_.empty() && fromSensor_.back().start >= now_)
        fromSensor_.pop_back();
}

void SimLine::schedule(Time at, std::function<void()> action)
{
    // A time in the past is moved to now, so the action runs on the next advance.
    timers_.emplace(std::max(at, now_), std::move(action));
}

std::vector<std::uint8_t> SimLine::adapterBytes() const
{
    std::vector<std::uint8_t> out;
    // Built from the log, so only the most recent kLogLimit wire bytes count, and values are as
    // sent, not as heard.
    for (const WireByte& b : log_)
        if (b.from == Sender::Adapter)
            out.push_back(b.value);
    return out;
}

} // namespace kuvot::sim
