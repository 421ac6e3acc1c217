#pragma once

namespace kuvot {

// An operation that runs other confirming operations as its steps asks once
// itself: the flag stays cleared while it runs and is restored on every way
// out of it.
class WarningsPause {
public:
    explicit WarningsPause(bool& warningsEnabled) : flag_(warningsEnabled), wereOn_(warningsEnabled)
    {
        flag_ = false;
    }
    ~WarningsPause() { flag_ = wereOn_; }
    WarningsPause(const WarningsPause&) = delete;
    WarningsPause& operator=(const WarningsPause&) = delete;

    bool wereOn() const { return wereOn_; }

private:
    bool& flag_;
    const bool wereOn_;
};

} // namespace kuvot
