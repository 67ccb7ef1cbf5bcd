/*
 * Keeps the last position of fingers 0 and 1 in slots, and reports each change to
 * onSceneTouchEvent with the time since the last down.
 */
#include "adapter/entity/scene/IOnSceneTouchListener.h"

#include "engine/Platform.h"

using engine::TouchPhase;

void IOnSceneTouchListener::onTouches(TouchPhase phase, std::span<const engine::Touch> touches) {
    // An up is reported where the fingers were last seen, with the lifted ones still in their slots.
    const TouchEvent::Slots before = slots;
    const bool touching = phase == TouchPhase::Began || phase == TouchPhase::Moved;
    bool tracked = false;
    for (const engine::Touch& touch : touches)
        if (touch.id >= 0 && touch.id < std::ssize(slots)) {
            // Other fingers are ignored; a lifted or cancelled one empties its slot.
            slots[touch.id] = touching ? std::optional(touch.position) : std::nullopt;
            tracked = true;
        }
    // A cancelled touch has already been cleared from the slots, but is not reported.
    if (!tracked || phase == TouchPhase::Cancelled)
        return;

    // A second finger's landing restarts the clock too.
    if (phase == TouchPhase::Began)
        downSeconds = engine::now();
    const auto milliseconds = static_cast<long>((engine::now() - downSeconds) * 1000);
    const auto action = phase == TouchPhase::Began ? TouchEvent::TOUCH_DOWN
                        : touching                 ? TouchEvent::TOUCH_MOVE
                                                   : TouchEvent::TOUCH_UP;
    onSceneTouchEvent(listenedScene.lock(), TouchEvent(touching ? slots : before, action, milliseconds));
}
