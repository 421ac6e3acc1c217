#include "shell/EventPump.h"

#include <QCoreApplication>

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
    for (const Held& held : held_)
        if (std::string_view(held.tag) == tag)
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

void EventPump::paintOnly()
{
    if (handlerRunning())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace kuvot
