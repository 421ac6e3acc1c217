#include "core/sim/SimAdapter.h"

#include "core/link/AdapterProblems.h"

#include <algorithm>

namespace kuvot::sim {

namespace {
constexpr int kSupplyLine = 2;
constexpr int kStrapLine = 3;
constexpr unsigned kBaudAfterOpen = 9600;
} // namespace

SimAdapter::SimAdapter(Clock& clock, const AdapterOptions& options) : clock_(clock), options_(options)
{
    line_.advanceTo(clock_.now());
    if (options_.withSensor) {
        sensor_ = std::make_unique<SimSensor>(line_, options_.sensor);
        line_.setPeer(sensor_.get());
    }
}

void SimAdapter::sync()
{
    line_.advanceTo(std::max(clock_.now(), line_.now()));
}

SimLine& SimAdapter::line()
{
    sync();
    return line_;
}

SimSensor* SimAdapter::sensor()
{
    sync();
    return sensor_.get();
}

bool SimAdapter::pinLevel(int line) const
{
    if (bitMode_ == kBitModeCbus && (mask_ >> (4 + line)) & 1)
        return (mask_ >> line) & 1;
    // Undriven: the sensor's supply is pulled up and its strap pulled down,
    // so a released adapter leaves the sensor running in its operating mode.
    if (line == kSupplyLine)
        return true;
    if (line == kStrapLine)
        return false;
    return (inputLevels_ >> line) & 1;
}

std::uint8_t SimAdapter::pins() const
{
    std::uint8_t levels = 0;
    for (int line = 0; line < 4; ++line)
        if (pinLevel(line))
            levels |= static_cast<std::uint8_t>(1u << line);
    return levels;
}

void SimAdapter::updateSensorLines()
{
    if (!sensor_)
        return;
    const Time now = line_.now();
    sensor_->setStrap(strapHigh(), now);
    sensor_->setSupply(plugged_ && sensorAttached_ && supplyOn(), now);
}

int SimAdapter::setBitMode(std::uint8_t mask, std::uint8_t mode)
{
    if (mode != 0 && mode != kBitModeCbus)
        return FtInvalidParameter; // the program has no use for the other modes
    sync();
    pinLog_.push_back({line_.now(), mask, mode});
    if (cbusNotIo)
        return FtOk;
    bitMode_ = mode;
    mask_ = mode == 0 ? 0 : mask;
    updateSensorLines();
    return FtOk;
}

void SimAdapter::setSensorAttached(bool attached)
{
    sync();
    sensorAttached_ = attached;
    line_.setPeer(attached ? sensor_.get() : nullptr);
    updateSensorLines();
    if (sensor_ && !attached)
        sensor_->discharge();
}

void SimAdapter::unplug()
{
    sync();
    plugged_ = false;
    open_ = false;
    ++generation_;
    line_.purgeTransmit();
    updateSensorLines();
    if (sensor_)
        sensor_->discharge();
}

void SimAdapter::plugIn()
{
    sync();
    plugged_ = true;
    bitMode_ = 0;
    mask_ = 0;
    line_.purgeReceive();
    updateSensorLines();
}

const char* SimAdapter::openRefusal()
{
    if (openAttempts_++ < opensBeforeFailing)
        return nullptr;
    if (openDenied)
        return AdapterProblem::NoPermission;
    if (openFails)
        return AdapterProblem::Busy;
    return nullptr;
}

void SimAdapter::setOpen(bool open)
{
    sync();
    open_ = open;
    if (open) {
        // Opening resets the chip's line settings and empties its buffers;
        // the CBUS pins keep what they drive.
        line_.setBaud(kBaudAfterOpen);
        line_.setFraming(8, 0, 0);
        line_.purgeReceive();
        readTimeoutMs = 0;
    }
}

unsigned SimAdapter::write(const std::uint8_t* bytes, unsigned n)
{
    sync();
    const unsigned sent = n - std::min(n, writeShortBy);
    line_.sendFromAdapter(bytes, sent);
    return sent;
}

std::vector<std::uint8_t> SimAdapter::read(unsigned n)
{
    sync();
    const Time start = line_.now();
    const bool endless = readTimeoutMs == 0;
    const Time deadline = start + std::chrono::milliseconds(readTimeoutMs);
    // Nothing else can touch the line while the program blocks here, so the
    // simulation may run ahead to the moment the read returns, and the clock
    // then waits once for that moment: no polling, no busy waiting.
    while (line_.received() < n) {
        const std::optional<Time> next = line_.nextEventTime();
        if (!next || (!endless && *next > deadline))
            break;
        line_.advanceTo(*next);
    }
    Time wake = line_.now();
    if (line_.received() >= n) {
        wake = std::max(start, line_.arrivalOf(n));
    } else if (!endless) {
        wake = deadline;
        line_.advanceTo(deadline);
    }
    clock_.sleepUntil(wake);
    return line_.take(n);
}

} // namespace kuvot::sim
