#include "core/sim/SimSensor.h"

#include "core/link/CommandFrame.h"
#include "core/sim/SensorTiming.h"

#include <algorithm>

namespace kuvot::sim {

Cells FactoryCells(std::uint16_t hardwareId)
{
    Cells cells;
    cells.fill(0xFF); // erased EEPROM
    const std::uint8_t block[24] = {
        0x02, 0x13,     // Ref0 531: nothing in front
        0x09, 0x5E,     // Ref1 2398: fully covered
        0x01, 0x00,     // Word4
        0x00, 0x00,     // Word6
        3,              // 8 measuring cycles
        0x42,           // temperature compensation on, PNP output
        10,             // 50 ms minimum on-time
        0x09,           // acquisition delays 6.5, 7.5, 5.5 us
        20, 10, 15,     // offsets min, max, dyn
        47, 47, 31,     // slopes min, max, dyn
        101, 96, 102,   // gain potentiometers
        0x02, 0x00,     // ADC_TempRef 512
        64,             // temperature factor 0.5
    };
    std::copy(std::begin(block), std::end(block), cells.begin());
    cells[Cell::IdHigh] = static_cast<std::uint8_t>(hardwareId >> 8);
    cells[Cell::IdLow] = static_cast<std::uint8_t>(hardwareId);
    cells[Cell::GainCalibrations] = 1;
    cells[Cell::LowerRefCalibrations] = 2;
    cells[Cell::UpperRefCalibrations] = 2;
    cells[Cell::Updates] = 0;
    return cells;
}

SimSensor::SimSensor(SimLine& line, const SensorOptions& options)
    : line_(line),
      options_(options),
      cells_(options.cells ? *options.cells : FactoryCells(options.hardwareId)),
      flash_(options.flash ? *options.flash : std::vector<std::uint8_t>(SimBootloader::kApplicationBytes, 0xFF)),
      measurement_(options.seed),
      bootloader_(
          SimBootloader::Host{
              [this](const std::vector<std::uint8_t>& bytes, Time at) { return line_.sendFromSensor(bytes, at); },
              [this](Time at, std::function<void()> action) { after(at, std::move(action)); },
              [this](unsigned block, const std::uint8_t* data) {
                  // The old application is gone with the first block written.
                  if (applicationValid_) {
                      applicationValid_ = false;
                      if (memoryObserver_)
                          memoryObserver_(SensorMemory::ProgramErased);
                  }
                  std::copy_n(data, SimBootloader::kBlockSize, flash_.begin() + block * SimBootloader::kBlockSize);
              },
              [this] { leaveBootloader(); },
          },
          faults_),
      strapLowSince_(line.now() - kStrapSettle)
{
    mode_ = options.startMode;
    if (mode_ == SensorMode::Off || mode_ == SensorMode::Booting)
        mode_ = SensorMode::Operating;
    if (mode_ == SensorMode::Bootloader)
        applicationValid_ = false;
    measurement_.setLastUpperMeasurement(HighFirst(&cells_[2]));
}

SensorMode SimSensor::mode() const
{
    if (!powered_)
        return SensorMode::Off;
    if (!booted_)
        return SensorMode::Booting;
    return mode_;
}

void SimSensor::after(Time at, std::function<void()> action)
{
    line_.schedule(at, [this, generation = generation_, action = std::move(action)] {
        if (generation == generation_ && powered_)
            action();
    });
}

void SimSensor::setSupply(bool on, Time at)
{
    if (on == powered_)
        return;
    powered_ = on;
    if (!on) {
        offSince_ = at;
        line_.cancelSensorBytes();
        frame_.clear();
        return;
    }
    if (booted_ && at - offSince_ < kResetOffTime)
        return; // the supply capacitor carried it through
    reset(at);
}

void SimSensor::discharge()
{
    if (!powered_)
        booted_ = false;
}

void SimSensor::reset(Time at)
{
    ++generation_;
    booted_ = false;
    busyUntil_ = Time{0};
    storingUntil_ = Time{0};
    frame_.clear();
    bootloader_.reset();
    after(at + kBootTime, [this] { bootDone(); });
}

void SimSensor::bootDone()
{
    booted_ = true;
    ++boots_;
    if (!applicationValid_) {
        mode_ = SensorMode::Bootloader;
        return;
    }
    // The strap is read once, when the firmware starts.
    mode_ = strapHigh_ ? SensorMode::Setup : SensorMode::Operating;
}

void SimSensor::setStrap(bool high, Time at)
{
    if (high == strapHigh_)
        return;
    strapHigh_ = high;
    if (!high)
        strapLowSince_ = at;
}

bool SimSensor::listening(Time at) const
{
    return powered_ && booted_ && mode_ == SensorMode::Setup && !strapHigh_ && at >= strapLowSince_ + kStrapSettle
        && at >= busyUntil_;
}

void SimSensor::onByte(std::uint8_t value, Time at, bool readable)
{
    if (!powered_ || !booted_)
        return;
    if (mode_ == SensorMode::Bootloader) {
        if (readable)
            bootloader_.onByte(value, at);
        return;
    }
    if (!listening(at))
        return;
    if (!readable) {
        frame_.clear(); // a framing error spoils whatever frame was under way
        return;
    }
    if (!frame_.empty() && at - lastByte_ > kFrameGap)
        frame_.clear();
    frame_.push_back(value);
    lastByte_ = at;
    if (frame_.size() == 3) {
        const auto [data, address, check] = std::tuple{frame_[0], frame_[1], frame_[2]};
        frame_.clear();
        // Writes queue up behind the cells being stored; anything else that
        // comes meanwhile finds the firmware busy in its EEPROM routine.
        if (address > kHighestWritableCell && at < storingUntil_) {
            ++ignoredFrames_;
            return;
        }
        handleFrame(data, address, check, at);
    }
}

void SimSensor::storeWrittenCell(std::uint8_t cell, std::uint8_t value, Time at)
{
    // The value counts from now: no request can see it before it is stored.
    storeCell(cell, value);
    storingUntil_ = std::max(storingUntil_, at) + kCellStoreTime;
}

void SimSensor::leaveBootloader()
{
    if (bootloader_.blocksProgrammed() > 0) {
        applicationValid_ = true;
        countRun(Cell::Updates);
        if (memoryObserver_)
            memoryObserver_(SensorMemory::Flash);
    }
    if (applicationValid_)
        mode_ = SensorMode::Operating;
    else
        bootloader_.reset();
}

} // namespace kuvot::sim
