// The command table, as the sensor's setup firmware serves it.
#include "core/link/CommandFrame.h"
#include "core/sim/SensorTiming.h"
#include "core/sim/SimSensor.h"

namespace kuvot::sim {

namespace {
// Below this distance between the two references the sensor keeps the old
// value and reports status 1.
constexpr int kMinReferenceGap = 100;
// The one byte the sensor answers to EnterUpdateMode before it switches to its bootloader.
constexpr std::uint8_t kUpdateModeAnswer = 0xEA;

// A rule applies while its count is not 0; an unset data or address in the rule matches any value
// of the request.
bool Matches(const FaultRule& rule, std::uint8_t data, std::uint8_t address)
{
    return rule.remaining != 0 && (!rule.data || *rule.data == data) && (!rule.address || *rule.address == address);
}
} // namespace

void SimSensor::handleFrame(std::uint8_t data, std::uint8_t address, std::uint8_t check, Time at)
{
    // The check byte is the 8-bit wrapped sum of data and address: data 0xF0 with address 0x20
    // needs check 0x10. A mismatch is counted and gets no answer.
    if (static_cast<std::uint8_t>(data + address) != check) {
        ++ignoredFrames_;
        return;
    }
    // Writes name the cell by address and carry its value in data; they get no answer, and
    // storeWrittenCell stretches storingUntil_, so onByte drops other requests until the cells are
    // stored.
    if (address <= kHighestWritableCell) {
        storeWrittenCell(address, data, at);
        return;
    }
    const Time ready = at + kAnswerDelay;
    // For a read, data names the cell, and its value goes back twice.
    if (address == kAddressRead) {
        reply(data, address, {cells_[data], cells_[data]}, ready);
        return;
    }
    // Every other address above the writable cells takes data as the command code.
    switch (data) {
    case Command::Identify:
    case Command::VersionQuery:
        reply(data, address, identity(), ready);
        break;
    case Command::ReadAll: {
        const MeasurementBlockBytes block =
            measurement_.block(cells_, at, options_.firmware, options_.requiredManager);
        reply(data, address, {block.begin(), block.end()}, ready);
        break;
    }
    case Command::DumpCells:
        reply(data, address, {cells_.begin(), cells_.end()}, ready);
        break;
    // Calibrations answer only when done: busyUntil_ keeps listening() false until then, and the
    // step scheduled through after() is dropped by a reset or while the supply is off.
    case Command::CalibrateRef0:
    case Command::CalibrateRef1: {
        const Time done = at + kCalibrationTime;
        busyUntil_ = done;
        after(done, [this, data, done] { calibrateReference(data == Command::CalibrateRef0, data, done); });
        break;
    }
    case Command::CalibrateGain: {
        const Time done = at + kCalibrationTime;
        busyUntil_ = done;
        after(done, [this, data, done] { calibrateGain(data, done); });
        break;
    }
    case Command::EnterUpdateMode: {
        // reply returns when the acknowledgement's last byte leaves, so the mode switch waits
        // until the whole answer has gone out; a Silent fault returns readyAt instead.
        const Time end = reply(data, address, {kUpdateModeAnswer}, ready);
        // The jump into the bootloader follows the acknowledgement.
        after(end, [this] {
            mode_ = SensorMode::Bootloader;
            bootloader_.reset();
        });
        break;
    }
    default:
        // Unknown commands are counted and get no answer.
        ++ignoredFrames_;
        break;
    }
}

std::vector<std::uint8_t> SimSensor::identity() const
{
    // Firmware, the two ID bytes and the required manager version, followed by Sum8 over those
    // four.
    std::vector<std::uint8_t> answer{options_.firmware, cells_[Cell::IdHigh], cells_[Cell::IdLow],
                                     options_.requiredManager};
    answer.push_back(Sum8(answer.data(), answer.size()));
    return answer;
}

void SimSensor::calibrateReference(bool lower, std::uint8_t code, Time at)
{
    // A fault's referenceReading takes the place of the measured value.
    const int value = faults_.referenceReading
                          ? *faults_.referenceReading
                          : (lower ? measurement_.lowerReference(cells_) : measurement_.upperReference(cells_));
    // Distance to the other stored reference, cells 2-3 for the lower one and 0-1 for the upper
    // one. Factory Ref0 is 531: an upper reading of 2398 gives 1867 and status 0; a reading of 600
    // gives 69, status 1, and the cells stay unchanged.
    const int gap = lower ? HighFirst(&cells_[2]) - value : value - HighFirst(&cells_[0]);
    const std::uint8_t status = faults_.calibrationStatus.value_or(gap < kMinReferenceGap ? 1 : 0);
    const auto high = static_cast<std::uint8_t>(value >> 8);
    const auto low = static_cast<std::uint8_t>(value);
    if (status == 0) {
        const std::uint8_t first = lower ? 0 : 2;
        storeCell(first, high);
        storeCell(first + 1, low);
        if (!lower) {
            // The upper calibration also fixes the temperature reference.
            const int temp = measurement_.temperatureAdc(at);
            // Cells 21-22 hold ADC_TempRef, high byte first.
            storeCell(21, static_cast<std::uint8_t>(temp >> 8));
            storeCell(22, static_cast<std::uint8_t>(temp));
            measurement_.setLastUpperMeasurement(value);
        }
    }
    // The counter counts each run, whether it was refused or not, and the answer carries the
    // measured value in both cases.
    countRun(lower ? Cell::LowerRefCalibrations : Cell::UpperRefCalibrations);
    std::vector<std::uint8_t> answer{high, low, status};
    answer.push_back(Sum8(answer.data(), answer.size()));
    reply(code, kAddressCommand, answer, at);
}

void SimSensor::calibrateGain(std::uint8_t code, Time at)
{
    // The new gains go into cells 18-20, where the gain potentiometers are kept.
    const std::array<std::uint8_t, 3> gains = measurement_.gainSettings();
    for (int k = 0; k < 3; ++k)
        storeCell(static_cast<std::uint8_t>(18 + k), gains[k]);
    countRun(Cell::GainCalibrations);
    reply(code, kAddressCommand, {Command::CalibrateGain}, at);
}

Time SimSensor::reply(std::uint8_t data, std::uint8_t address, std::vector<std::uint8_t> bytes, Time readyAt)
{
    bool late = false;
    // Only the first rule that matches applies and uses up one of its count; the break after the
    // switch ends the loop.
    for (FaultRule& rule : faults_.rules) {
        if (!Matches(rule, data, address))
            continue;
        // Only a positive count is counted down; at 0 the rule stops matching.
        if (rule.remaining > 0)
            --rule.remaining;
        switch (rule.kind) {
        case AnswerFault::Silent:
            return readyAt;
        case AnswerFault::Short:
            // Drops dropBytes from the end, down to nothing; an empty answer is not sent at all.
            bytes.resize(bytes.size() > rule.dropBytes ? bytes.size() - rule.dropBytes : 0);
            break;
        case AnswerFault::BadChecksum:
            if (!bytes.empty())
                ++bytes.back();
            break;
        case AnswerFault::WrongAck:
            if (bytes.size() == 1)
                bytes[0] = 0x00;
            break;
        case AnswerFault::Late:
            // Only the sending is delayed; busyUntil_ is left alone, as the comment below says.
            readyAt += rule.delay;
            late = true;
            break;
        }
        break;
    }
    if (bytes.empty())
        return readyAt;
    const Time end = line_.sendFromSensor(bytes, readyAt);
    // The sensor hears its own bytes on the single wire and ignores them. A
    // slowed one still takes requests meanwhile and answers each as late;
    // what the adapter sends into its answer garbles on the wire.
    if (!late)
        busyUntil_ = end;
    return end;
}

void SimSensor::storeCell(std::uint8_t cell, std::uint8_t value)
{
    // A refused cell keeps its old value and the observer is not told.
    if (faults_.refusingCells.contains(cell))
        return;
    cells_[cell] = value;
    if (memoryObserver_)
        memoryObserver_(SensorMemory::Cells);
}

void SimSensor::countRun(std::uint8_t counterCell)
{
    // Counters stop at 0xFF instead of wrapping to 0.
    if (cells_[counterCell] < 0xFF)
        storeCell(counterCell, static_cast<std::uint8_t>(cells_[counterCell] + 1));
}

} // namespace kuvot::sim
