/*
 * Simulates the serial wire between the adapter and the sensor in virtual microseconds. Bytes
 * queued by either side share one wire in turn, because reserveWire starts each byte after the
 * last queued byte of both queues. advanceTo completes them in time order: it logs each byte,
 * stores it in the receive buffer that take drains, and passes adapter bytes to the peer. It also
 * runs actions queued with schedule. Nothing moves until advanceTo is called.
 */
#include "sim/SimLine.h"

#include <algorithm>

namespace kuvot::sim {

namespace {
constexpr unsigned kSensorBaud = 2400;
constexpr std::int64_t kMicrosPerSecond = 1'000'000;
// The driver's receive buffer; what arrives beyond it is lost (overrun).
constexpr std::size_t kReceiveCapacity = 1 << 16;
} // namespace

void SimLine::setFraming(std::uint8_t wordLength, std::uint8_t stopBits, std::uint8_t parity)
{
    wordLength_ = wordLength;
    stopBits_ = stopBits;
    parity_ = parity;
}

bool SimLine::settingsMatchSensor() const
{
    // Tells the peer whether the adapter's framing matches the sensor's 2400 baud with codes 8, 0,
    // 0.
    return baud_ == kSensorBaud && wordLength_ == 8 && stopBits_ == 0 && parity_ == 0;
}

Time SimLine::byteTime() const
{
    // Start bit, data bits, parity bit if any, one or two stop bits.
    const std::int64_t bits = 1 + wordLength_ + (parity_ != 0 ? 1 : 0) + (stopBits_ == 2 ? 2 : 1);
    // Rounded to the nearest microsecond, and max keeps a baud of 0 from dividing by zero. At 2400
    // baud with 8 data bits, no parity and stopBits_ 0, 10 bits give (10 000 000 + 1200) / 2400 =
    // 4167 µs.
    return Time((bits * kMicrosPerSecond + baud_ / 2) / std::max(baud_, 1u));
}

std::optional<Time> SimLine::nextEventTime() const
{
    // The earliest of the two queues' first byte ends and the first timer; nothing when all three
    // are empty.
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
    // Handles every event up to and including t, one at a time. On equal times, an adapter byte
    // goes before a sensor byte, and both go before a timer. A timer action may queue bytes or
    // timers, which the next turn picks up.
    for (;;) {
        const std::optional<Time> next = nextEventTime();
        if (!next || *next > t)
            break;
        // now_ never goes backwards.
        now_ = std::max(now_, *next);
        if (!fromAdapter_.empty() && fromAdapter_.front().end == *next) {
            const Pending byte = fromAdapter_.front();
            fromAdapter_.pop_front();
            complete(byte, Sender::Adapter);
            if (peer_)
                peer_->onByte(byte.value, byte.end, settingsMatchSensor());
        } else if (!fromSensor_.empty() && fromSensor_.front().end == *next) {
            const Pending byte = fromSensor_.front();
            fromSensor_.pop_front();
            complete(byte, Sender::Sensor);
        } else {
            auto timer = timers_.begin();
            // The action is moved out and erased before it runs, so an action that schedules new
            // timers does not meet a stale entry.
            std::function<void()> action = std::move(timer->second);
            timers_.erase(timer);
            action();
        }
    }
    now_ = std::max(now_, t);
}

void SimLine::complete(const Pending& byte, Sender from)
{
    log_.push_back({byte.start, byte.end, byte.value, from});
    // The log keeps only the last kLogLimit bytes. The receive buffer stops at 64 KiB; bytes
    // beyond it are still logged but lost.
    if (log_.size() > kLogLimit)
        log_.pop_front();
    if (rx_.size() < kReceiveCapacity)
        rx_.emplace_back(byte.end, byte.value);
}

Time SimLine::reserveWire(Time earliest)
{
    // A byte starts no earlier than now, and after the end of the last byte queued from either
    // side.
    Time start = std::max(earliest, now_);
    if (!fromAdapter_.empty())
        start = std::max(start, fromAdapter_.back().end);
    if (!fromSensor_.empty())
        start = std::max(start, fromSensor_.back().end);
    return start;
}

void SimLine::sendFromAdapter(const std::uint8_t* bytes, unsigned n)
{
    for (unsigned i = 0; i < n; ++i) {
        const Time start = reserveWire(now_);
        fromAdapter_.push_back({start, start + byteTime(), bytes[i]});
    }
}

unsigned SimLine::transmitQueue() const
{
    return static_cast<unsigned>(fromAdapter_.size());
}

void SimLine::purgeTransmit()
{
    // Only bytes not yet started are dropped; a byte already on the wire completes.
    while (!fromAdapter_.empty() && fromAdapter_.back().start >= now_)
        fromAdapter_.pop_back();
}

std::vector<std::uint8_t> SimLine::take(std::size_t n)
{
    // Returns at most n bytes, oldest first, and fewer when less has arrived.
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
    // Returned unchanged when bytes is empty; otherwise replaced by the end of the last byte.
    Time end = std::max(readyAt, now_);
    for (std::uint8_t b : bytes) {
        const Time start = reserveWire(readyAt);
        end = start + perByte;
        fromSensor_.push_back({start, end, b});
    }
    return end;
}

void SimLine::cancelSensorBytes()
{
    // As in purgeTransmit, a sensor byte that has already started is kept.
    while (!fromSensor_.empty() && fromSensor_.back().start >= now_)
        fromSensor_.pop_back();
}

void SimLine::schedule(Time at, std::function<void()> action)
{
    // A time in the past is moved to now, so the action runs at the next advanceTo.
    timers_.emplace(std::max(at, now_), std::move(action));
}

std::vector<std::uint8_t> SimLine::adapterBytes() const
{
    std::vector<std::uint8_t> out;
    // Only bytes still within the log are returned.
    for (const WireByte& b : log_)
        if (b.from == Sender::Adapter)
            out.push_back(b.value);
    return out;
}

} // namespace kuvot::sim
