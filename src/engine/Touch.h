#pragma once

#include "engine/Geometry.h"

#include <span>
#include <vector>

namespace engine {

struct Touch {
    /// The lowest number that was free when the finger went down.
    int id = 0;
    /// Design points.
    Vec2 position;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// Gets every touch while it is registered; no receiver hides a touch from another. Unregisters itself when destroyed.
class TouchReceiver {
public:
    TouchReceiver() = default;
    TouchReceiver(const TouchReceiver&) = delete;
    TouchReceiver& operator=(const TouchReceiver&) = delete;
    virtual ~TouchReceiver();

    virtual void onTouches(TouchPhase phase, std::span<const Touch> touches) = 0;
    /// A mouse wheel's turn over a point, in design points. True when the receiver scrolled something with it.
    virtual bool onWheel(Vec2 /*pointer*/, float /*notches*/) { return false; }
    /// The ends of the touches under way will not arrive.
    virtual void onUnregistered() {}
};

/// Receivers may come and go during a dispatch: one that has left is not called, one that has joined waits for the
/// next event.
class TouchDispatcher {
public:
    /// Lower priorities first, equal ones in order of adding. A receiver that is registered already stays as it is.
    void add(TouchReceiver& receiver, int priority = 0);
    void remove(TouchReceiver& receiver);
    void removeAll();
    void dispatch(TouchPhase phase, std::span<const Touch> touches);
    /// Offers the turn to one receiver after the other, until one has scrolled something with it.
    bool dispatchWheel(Vec2 pointer, float notches);

private:
    struct Entry {
        TouchReceiver* receiver = nullptr;
        int priority = 0;
        std::uint64_t ticket = 0;
    };

    std::vector<Entry> entries;
    std::uint64_t lastTicket = 0;
};

TouchDispatcher& touchDispatcher();

} // namespace engine
