#pragma once

#include <functional>
#include <vector>

namespace kuvot {

// Keeps the window alive while a handler waits, without letting anything
// else run inside it. While a handler runs, waits let only painting through;
// timer ticks and close requests that arrive then are held and delivered
// after the outermost handler has ended. Where an operation deliberately
// lets pending events run, they all run, as at the top level.
class EventPump {
public:
    class HandlerScope {
    public:
        explicit HandlerScope(EventPump& pump);
        ~HandlerScope();
        HandlerScope(const HandlerScope&) = delete;
        HandlerScope& operator=(const HandlerScope&) = delete;

    private:
        EventPump& pump_;
    };

    bool handlerRunning() const { return depth_ > 0; }

    // Runs `action` now when no handler runs, else once the handler has ended.
    void deliver(std::function<void()> action);

    // The operations' own "let pending window events run" points.
    void letPendingEventsRun();

    // Called from the clock while a handler waits: painting only.
    void paintOnly();

private:
    void flushHeld();

    int depth_ = 0;
    std::vector<std::function<void()>> held_;
};

} // namespace kuvot
