#pragma once

#include "engine/Geometry.h"
#include "util/CRefCounted.h"

#include <array>
#include <optional>

/// One touch report: where the first two fingers are on the screen, and what has just happened.
class TouchEvent : public CRefCounted {
public:
    enum touchType { TOUCH_DOWN = 0, TOUCH_MOVE = 1, TOUCH_UP = 3 };
    using Slots = std::array<std::optional<engine::Vec2>, 2>;

    TouchEvent(const Slots& slots, touchType action, long milliseconds)
        : slots(slots), action(action), milliseconds(milliseconds) {}

    touchType getAction() const { return action; }
    bool isDown() const { return action == TOUCH_DOWN; }
    bool isMove() const { return action == TOUCH_MOVE; }
    bool isUp() const { return action == TOUCH_UP; }
    /// Milliseconds since the most recent down.
    long getTime() const { return milliseconds; }

    int getPointerCount() const { return int(slots[0].has_value()) + int(slots[1].has_value()); }
    /// (0, 0) for a finger that is not down.
    engine::Vec2 getPoint(int pointer = 0) const { return slots.at(pointer).value_or(engine::Vec2()); }
    float getX(int pointer = 0) const { return getPoint(pointer).x; }
    float getY(int pointer = 0) const { return getPoint(pointer).y; }

private:
    Slots slots;
    touchType action = TOUCH_DOWN;
    long milliseconds = 0;
};
