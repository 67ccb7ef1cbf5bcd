#pragma once

#include "adapter/entity/TiledSprite.h"

namespace hud::controls {

/// A picture with a hand-lettered label. It only draws: its owner tests touches and tints it.
class Button : public TiledSprite {
public:
    Button(float x, float y, const std::string& text, float fontSize, const Shared<TiledTextureRegion>& region);
    /// The label is laid out on the picture's own size and then scaled with it.
    Button(float x, float y, engine::Size size, const std::string& text, float fontSize,
           const Shared<TiledTextureRegion>& region, const Color& color);

private:
    void init(const std::string& text, float fontSize, const Color& color);
};

} // namespace hud::controls
