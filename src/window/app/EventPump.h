#pragma once

#include <chrono>
#include <functional>
#include <vector>

namespace kuvot {

// Keeps the window alive while a handler waits, without letting anything
// else run inside it. While a handler runs, waits let only painting through.
// Timer ticks, close requests and a screen reader's button presses that
// arrive while a handler runs are held and delivered after the outermost
// handler has ended, never inside it. Where an operation deliberately lets
// pending events run, clicks run there.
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

    // Runs `action` now when no handler runs, else once the outermost handler
    // has ended. Several requests under one `tag` while held count as one;
    // without a tag, each runs.
    void deliver(const char* tag, std::function<void()> action);

    // The operations' own "let pending window events run" points.
    void letPendingEventsRun();

    // Called from the clock while a handler waits: painting only, for as
    // long as the wait lasts, waking only when the window has work.
    void paintOnlyFor(std::chrono::microseconds span);

private:
    void flushHeld();

    struct Held {
        const char* tag;
        std::function<void()> action;
    };

    int depth_ = 0;
    std::vector<Held> held_;
};

} // namespace kuvot
