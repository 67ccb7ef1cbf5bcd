/*
 * Tracks which fingers are down and gives each the lowest free id before passing its touches to
 * the dispatcher. A wheel turn that no receiver takes becomes two made-up fingers that go through
 * the same report and are then cancelled. The map of fingers is brought up to date before each
 * dispatch, so receivers find the new state.
 */
#include "engine/TouchScreen.h"

#include <algorithm>
#include <utility>

namespace engine {

void TouchScreen::report(TouchPhase phase, std::initializer_list<Finger> fingers) {
    std::vector<Touch> touches;
    for (const Finger& finger : fingers) {
        // Drops a press of a finger that is down, and any other phase of one that is not.
        if (down.contains(finger.number) == (phase == TouchPhase::Began))
            continue;
        Touch& touch = down.try_emplace(finger.number, Touch{lowestFreeId(), {}}).first->second;
        touch.position = finger.position;
        touches.push_back(touch);
        if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled)
            down.erase(finger.number);
    }
    if (!touches.empty())
        touchDispatcher().dispatch(phase, touches);
}

void TouchScreen::turnWheel(Vec2 pointer, float notches) {
    constexpr float spreadPerNotch = 25;
    constexpr float mostNotches = 3;
    if (notches == 0 || isTouched() || touchDispatcher().dispatchWheel(pointer, notches))
        return;
    const auto fingers = [this, pointer](TouchPhase phase, float span) {
        report(phase, {{0, pointer - Vec2{span / 2, 0}}, {1, pointer + Vec2{span / 2, 0}}});
    };
    // The fingers start or end on the pointer, so that they stay over what it is over.
    const float spread = spreadPerNotch * std::clamp(notches, -mostNotches, mostNotches);
    // One notch up widens the span from 0 to 25, two notches down narrow it from 50 to 0, and five
    // count as three.
    fingers(TouchPhase::Began, std::max(-spread, 0.f));
    fingers(TouchPhase::Moved, std::max(spread, 0.f));
    // Lifting them would tap whatever lies there.
    cancelAll();
}

void TouchScreen::cancelAll() {
    std::vector<Touch> touches;
    // The map is emptied first, so isTouched is already false when the receivers hear of it.
    for (const auto& [number, touch] : std::exchange(down, {}))
        touches.push_back(touch);
    if (!touches.empty())
        touchDispatcher().dispatch(TouchPhase::Cancelled, touches);
}

// With ids 0 and 2 in use this gives 1.
int TouchScreen::lowestFreeId() const {
    int id = 0;
    while (std::ranges::any_of(down, [id](const auto& entry) { return entry.second.id == id; }))
        ++id;
    return id;
}

} // namespace engine
