#pragma once

#include "adapter/entity/TiledSprite.h"

namespace hud::controls {

/// One reward of the after-quest window: a picture with its name over it, wrapped, or made smaller, to fit the frame.
class UnlockedItem : public Sprite {
public:
    UnlockedItem(float x, float y, const Shared<TiledTextureRegion>& region, const std::string& caption);

    const Shared<TiledSprite>& getIcon() const { return icon; }
    /// The picture's top-left corner in the entry, and its scale about that corner. Under a name of two lines the
    /// picture is made smaller, keeping its foot and its middle.
    void placeIcon(engine::Vec2 position, float scale);

private:
    Shared<TiledSprite> icon;
    float captionBottom = 0;
};

} // namespace hud::controls
