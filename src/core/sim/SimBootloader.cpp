/*
 * Simulates the sensor's bootloader as a byte-driven state machine that the line feeds through
 * onByte. Before the connect byte it ignores everything; after it, bytes collect into frames, and
 * each byte schedules a pause check. A finished frame is checked and answered through the host,
 * and busyUntil_ keeps it deaf until that answer or the programming ends.
 */
#include "core/sim/SimBootloader.h"

#include "core/sim/SensorFaults.h"
#include "core/sim/SensorTiming.h"

namespace kuvot::sim {

namespace {
constexpr std::uint8_t kConnectRequest = 0xB5;
constexpr std::uint8_t kConnectAnswer = 0xC5;
constexpr std::uint8_t kBlockOk = 0x00;
constexpr std::uint8_t kBlockFaulty = 0xFF;
constexpr std::uint8_t kEndByte = 0xFF;
constexpr std::size_t kFrameBytes = 2 + SimBootloader::kBlockSize + 1;
} // namespace

void SimBootloader::reset()
{
    connected_ = false;
    busyUntil_ = Time{0};
    frame_.clear();
    ++gapToken_;
    programmed_ = 0;
}

void SimBootloader::onByte(std::uint8_t value, Time at)
{
    if (faults_.bootloaderSilent || at < busyUntil_)
        return;
    if (!connected_) {
        if (value == kConnectRequest) {
            connected_ = true;
            busyUntil_ = host_.send({kConnectAnswer}, at + kAnswerDelay);
        }
        return;
    }
    // A byte that follows a pause longer than kFrameGap starts a new frame, even if the pause
    // check has not run yet.
    if (!frame_.empty() && at - lastByte_ > kFrameGap)
        frame_.clear();
    frame_.push_back(value);
    lastByte_ = at;
    // Each byte invalidates the earlier pause check, so only a pause after the newest byte can
    // clear the frame.
    const unsigned token = ++gapToken_;
    host_.schedule(at + kFrameGap, [this, token] { onGap(token); });

    // A frame that begins with two end bytes is always taken as the end frame, before it can grow
    // to 67 bytes.
    if (frame_.size() == 2 && frame_[0] == kEndByte && frame_[1] == kEndByte) {
        frame_.clear();
        connected_ = false;
        host_.finished();
        return;
    }
    if (frame_.size() == kFrameBytes)
        handleFrame(at);
}

void SimBootloader::onGap(unsigned token)
{
    if (token != gapToken_)
        return;
    // A lone connect byte after a broken-off run: the program starts over.
    if (frame_.size() == 1 && frame_[0] == kConnectRequest)
        busyUntil_ = host_.send({kConnectAnswer}, lastByte_ + kFrameGap + kAnswerDelay);
    frame_.clear();
}

void SimBootloader::handleFrame(Time at)
{
    const unsigned block = frame_[0] | frame_[1] << 8;
    std::uint8_t sum = 0;
    for (std::size_t i = 0; i + 1 < kFrameBytes; ++i)
        sum = static_cast<std::uint8_t>(sum + frame_[i]);
    const bool intact = sum == frame_.back();
    // With 64-byte blocks in 0x3A00 bytes, indexes 0 to 231 fit; block 232 would end at 14912 and
    // is refused.
    const bool inRange = (block + 1) * kBlockSize <= kApplicationBytes;

    // A configured fault answer replaces the real check; a positive count is used up one answer at
    // a time, and any other nonzero count never runs out.
    if (auto fault = faults_.blocks.find(block); fault != faults_.blocks.end() && fault->second.times != 0) {
        if (fault->second.times > 0)
            --fault->second.times;
        busyUntil_ = host_.send({fault->second.answer}, at + kAnswerDelay);
    } else if (!intact || !inRange) {
        busyUntil_ = host_.send({kBlockFaulty}, at + kAnswerDelay);
    } else {
        host_.program(block, frame_.data() + 2);
        ++programmed_;
        busyUntil_ = host_.send({kBlockOk}, at + kBlockProgramTime);
    }
    frame_.clear();
    // Cancels the pause check scheduled by the frame's last byte.
    ++gapToken_;
}

} // namespace kuvot::sim
