#include "window/app/EventPump.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <string_view>

namespace kuvot {

EventPump::HandlerScope::HandlerScope(EventPump& pump) : pump_(pump)
{
    ++pump_.depth_;
}

EventPump::HandlerScope::~HandlerScope()
{
    if (--pump_.depth_ == 0)
        pump_.flushHeld();
}

void EventPump::deliver(const char* tag, std::function<void()> action)
{
    if (!handlerRunning()) {
        action();
        return;
    }
    if (tag)
        for (const Held& held : held_)
            if (held.tag && std::string_view(held.tag) == tag)
                return;
    held_.push_back({tag, std::move(action)});
}

void EventPump::flushHeld()
{
    // Each held action may itself start a handler and hold new ones.
    while (!held_.empty() && !handlerRunning()) {
        auto action = std::move(held_.front().action);
        held_.erase(held_.begin());
        action();
    }
}

void EventPump::letPendingEventsRun()
{
    // A click that runs here starts its handler inside this one; ticks and
    // close requests stay held.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void EventPump::paintOnlyFor(std::chrono::microseconds span)
{
    if (!handlerRunning())
        return;
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(span);
    if (ms.count() <= 0) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return;
    }
    // Waiting in the event loop rather than asleep: a repaint runs as soon as
    // it is asked for, and an idle wait costs no wake-ups.
    QEventLoop loop;
    QTimer end;
    end.setSingleShot(true);
    end.setTimerType(Qt::PreciseTimer);
    QObject::connect(&end, &QTimer::timeout, &loop, &QEventLoop::quit);
    end.start(ms);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace kuvot
