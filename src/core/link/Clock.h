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
    virtual void idle() { runIdleHook(now()); }

    void pause(int ms) { sleepUntil(now() + std::chrono::milliseconds(ms)); }

    // The window installs a hook that lets painting through while the
    // program waits: it is told when the wait ends and may handle the
    // window's events until then. Tests install one to deliver events in
    // mid-wait.
    using IdleHook = std::function<void(Time until)>;
    void setIdleHook(IdleHook hook) { idleHook_ = std::move(hook); }

protected:
    void runIdleHook(Time until)
    {
        if (idleHook_)
            idleHook_(until);
    }

private:
    IdleHook idleHook_;
};

// Sleeps for real; the idle hook spends the wait, the clock sleeps the rest.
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
        runIdleHook(now_);
    }
    // A polling loop spends a little time on each turn, as it would for real.
    void idle() override
    {
        now_ += std::chrono::milliseconds(1);
        runIdleHook(now_);
    }

private:
    Time now_{0};
};

} // namespace kuvot
