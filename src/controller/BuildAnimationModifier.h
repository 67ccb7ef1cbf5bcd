#pragma once

#include "adapter/entity/modifier/Modifiers.h"
#include "util/Shared.h"

#include <string>

class AnimatedSprite;

namespace controller {

/// A construction: the piece grows under an animated overlay, to hammering, and ends with its own sound.
class BuildAnimationModifier : public ScaleModifier {
public:
    BuildAnimationModifier(float seconds, float fromScale, float toScale, const Shared<AnimatedSprite>& overlay,
                           std::string typeId)
        : ScaleModifier(seconds, fromScale, toScale), constructionSprite(overlay), typeId(std::move(typeId)) {}

private:
    void begin() override;
    void onStop() override;

    Weak<AnimatedSprite> constructionSprite;
    std::string typeId;
};

} // namespace controller
