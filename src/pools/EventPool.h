#pragma once

#include "util/Shared.h"

namespace event {
class Event;
}

namespace pools {

/// Builds the ten island events from the resource files.
class EventPool {
public:
    static bool isKnown(int id) { return id >= 1 && id <= eventCount; }

    /// A new event every time. That of an unknown id has no name, cost or effect.
    static Shared<event::Event> getEvent(int id);

private:
    static constexpr int eventCount = 10;

    static void setUp(event::Event& event);
};

} // namespace pools
