/*
 * Remembers a press on the sprite until the touch is lifted or leaves it.
 */
#include "adapter/widgets/PressedButton.h"

#include "adapter/entity/modifier/Modifiers.h"

bool PressedButton::isActivatedBy(const TouchEvent& event, Sprite& sprite) {
    const bool inside = sprite.isUnder(event);
    if (event.isDown() && inside) {
        // A fade still running from the last release would overwrite the grey.
        sprite.clearEntityModifiers();
        sprite.setColor(colors::pressed);
        pressed = true;
    } else if (pressed && (event.isUp() || !inside)) {
        sprite.run(ColorModifier::getAction(fadeSeconds, colors::white));
        pressed = false;
        // False when the touch slid off.
        return inside;
    }
    return false;
}
