#include "engine/TouchScreen.h"

#include <algorithm>
#include <utility>

namespace engine {

void TouchScreen::report(TouchPhase phase, std::initializer_list<Finger> fingers) {
    std::vector<Touch> touches;
    for (const Finger& finger : fingers) {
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

void TouchScreen::cancelAll() {
    std::vector<Touch> touches;
    for (const auto& [number, touch] : std::exchange(down, {}))
        touches.push_back(touch);
    if (!touches.empty())
        touchDispatcher().dispatch(TouchPhase::Cancelled, touches);
}

int TouchScreen::lowestFreeId() const {
    int id = 0;
    while (std::ranges::any_of(down, [id](const auto& entry) { return entry.second.id == id; }))
        ++id;
    return id;
}

} // namespace engine
