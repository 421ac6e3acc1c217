#include "shell/EventPump.h"

#include <QCoreApplication>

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

void EventPump::deliver(std::function<void()> action)
{
    if (handlerRunning())
        held_.push_back(std::move(action));
    else
        action();
}

void EventPump::flushHeld()
{
    // Each held action may itself start a handler and hold new ones.
    while (!held_.empty() && !handlerRunning()) {
        auto action = std::move(held_.front());
        held_.erase(held_.begin());
        action();
    }
}

void EventPump::letPendingEventsRun()
{
    // Events that run here are top-level events: a click or a tick, also one
    // held earlier, runs its handler now, as if the operation had ended.
    const int saved = depth_;
    depth_ = 0;
    flushHeld();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    depth_ = saved;
}

void EventPump::paintOnly()
{
    if (handlerRunning())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace kuvot
