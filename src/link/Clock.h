#pragma once

#include <chrono>
#include <functional>

namespace kuvot {

// Every pause and every read time-out goes through a Clock, so that tests can
// run the protocol in virtual time and the window can keep painting while the
// program waits for the sensor.
class Clock {
public:
    using Time = std::chrono::microseconds;

    virtual ~Clock() = default;

    virtual Time now() const = 0;
    // Blocks until the given time (real clock) or jumps to it (virtual clock).
    virtual void sleepUntil(Time t) = 0;
    // Called by loops that wait on hardware between their short waits.
    virtual void idle() { runIdleHook(); }

    void pause(int ms) { sleepUntil(now() + std::chrono::milliseconds(ms)); }

    // The window installs a hook that lets painting through while the
    // program waits; tests install one to deliver events in mid-wait.
    void setIdleHook(std::function<void()> hook) { idleHook_ = std::move(hook); }

protected:
    void runIdleHook()
    {
        if (idleHook_)
            idleHook_();
    }

private:
    std::function<void()> idleHook_;
};

// Sleeps for real, in short slices, running the idle hook between them.
class RealClock final : public Clock {
public:
    Time now() const override;
    void sleepUntil(Time t) override;
};

// Advances only when somebody waits: a 1500 ms time-out costs a test nothing.
class VirtualClock final : public Clock {
public:
    Time now() const override { return now_; }
    void sleepUntil(Time t) override
    {
        if (t > now_)
            now_ = t;
        runIdleHook();
    }
    // A polling loop spends a little time on each turn, as it would for real.
    void idle() override
    {
        now_ += std::chrono::milliseconds(1);
        runIdleHook();
    }

private:
    Time now_{0};
};

} // namespace kuvot
