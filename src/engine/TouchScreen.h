#pragma once

#include "engine/Touch.h"

#include <cstdint>
#include <initializer_list>
#include <map>

namespace engine {

/// Turns a host's fingers, under whatever numbers it has for them, into dispatched touches.
/// A finger that is not down is ignored, and so is the press of one that is.
class TouchScreen {
public:
    struct Finger {
        std::int64_t number = 0;
        /// Design points.
        Vec2 position;
    };

    /// The fingers arrive in one event.
    void report(TouchPhase phase, std::initializer_list<Finger> fingers);
    /// A mouse wheel's turn, unless a finger is down: offered to the receivers first, so that a list under the pointer
    /// scrolls, and else a whole pinch around the pointer. Positive notches spread it.
    void turnWheel(Vec2 pointer, float notches);
    void cancelAll();
    bool isTouched() const { return !down.empty(); }

private:
    int lowestFreeId() const;

    std::map<std::int64_t, Touch> down;
};

} // namespace engine
