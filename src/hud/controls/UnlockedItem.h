#pragma once

#include "adapter/entity/TiledSprite.h"

namespace hud::controls {

/// One reward of the after-quest window: a caption over a picture, both fitted into the frame.
class UnlockedItem : public Sprite {
public:
    UnlockedItem(float x, float y, const Shared<TiledTextureRegion>& region, const std::string& caption);

    const Shared<TiledSprite>& getIcon() const { return icon; }

private:
    Shared<TiledSprite> icon;
};

} // namespace hud::controls
