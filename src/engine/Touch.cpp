/*
 * Keeps the touch receivers sorted by priority and passes events along that list. A dispatch walks
 * a copy and looks each ticket up in the real list before the call, so receivers may come and go
 * meanwhile. A wheel turn stops at the first receiver that accepts it.
 */
#include "engine/Touch.h"

#include <algorithm>

namespace engine {

TouchReceiver::~TouchReceiver() {
    // The derived part is gone by now, so remove reaches this class's own empty onUnregistered.
    touchDispatcher().remove(*this);
}

void TouchDispatcher::add(TouchReceiver& receiver, int priority) {
    if (std::ranges::find(entries, &receiver, &Entry::receiver) == entries.end())
        entries.insert(std::ranges::upper_bound(entries, priority, {}, &Entry::priority),
                       {&receiver, priority, ++lastTicket});
}

void TouchDispatcher::remove(TouchReceiver& receiver) {
    if (std::erase_if(entries, [&receiver](const Entry& entry) { return entry.receiver == &receiver; }) > 0)
        receiver.onUnregistered();
}

void TouchDispatcher::removeAll() {
    while (!entries.empty())
        remove(*entries.back().receiver);
}

void TouchDispatcher::dispatch(TouchPhase phase, std::span<const Touch> touches) {
    // A receiver that leaves and joins again gets a new ticket, so its old entry no longer counts.
    for (const Entry& entry : std::vector(entries))
        if (std::ranges::find(entries, entry.ticket, &Entry::ticket) != entries.end())
            entry.receiver->onTouches(phase, touches);
}

bool TouchDispatcher::dispatchWheel(Vec2 pointer, float notches) {
    for (const Entry& entry : std::vector(entries))
        if (std::ranges::find(entries, entry.ticket, &Entry::ticket) != entries.end() &&
            entry.receiver->onWheel(pointer, notches))
            return true;
    return false;
}

TouchDispatcher& touchDispatcher() {
    static TouchDispatcher dispatcher;
    return dispatcher;
}

} // namespace engine
