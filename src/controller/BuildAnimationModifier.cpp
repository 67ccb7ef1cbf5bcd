/*
 * Starts the scaling together with the overlay's animation and a building sound, and on stopping
 * plays the sound for typeId and takes the overlay away. The overlay is held weakly, so either
 * step passes over one that is already gone.
 */
#include "controller/BuildAnimationModifier.h"

#include "adapter/entity/AnimatedSprite.h"
#include "app/Shortcuts.h"

namespace controller {

void BuildAnimationModifier::begin() {
    constexpr int frameMilliseconds = 100;
    ScaleModifier::begin();
    if (const auto overlay = constructionSprite.lock())
        overlay->animate(frameMilliseconds, true);
    playSound("R::id::fxBuildHouse1");
}

void BuildAnimationModifier::onStop() {
    hub().getSoundPool()->playBuildingSound(typeId);
    if (const auto overlay = constructionSprite.lock()) {
        overlay->stopAnimation();
        overlay->detachSelf();
    }
}

} // namespace controller
