#include "hud/controls/UnlockedItem.h"

#include "adapter/entity/Text.h"
#include "app/Shortcuts.h"

namespace hud::controls {
namespace {

// Our building and decoration pictures are 64 x 80 and fill it to the top; at 0.8 from (20, 0) they would stand
// under the caption and out of the frame's foot, so they are drawn smaller and below the caption's line.
constexpr engine::Vec2 iconPosition{27, 17};
constexpr float iconScale = 0.55f;
// Our frame has a 4-point border, which a caption 85 wide at x = 45 would run onto; ours keeps inside it, centred.
constexpr engine::Vec2 captionTop{44, 5};
/// Two lines; a longer name is made smaller.
constexpr engine::Size captionBox{80, 30};
constexpr float captionSize = 12;

} // namespace

UnlockedItem::UnlockedItem(float x, float y, const Shared<TiledTextureRegion>& region, const std::string& caption)
    : icon(add<TiledSprite>(0, 0, region)) {
    const auto text = tinted(add<Text>(captionTop.x, captionTop.y, normalFont(), caption, captionBox, HAlign::Center,
                                       VAlign::Top, captionSize),
                             colors::black);
    captionBottom = text->getY() + text->getHeight();
    placeIcon(iconPosition, iconScale);
    Sprite::setPosition(x, y);
}

void UnlockedItem::placeIcon(engine::Vec2 position, float scale) {
    icon->setScale(1);
    const engine::Size size{icon->getWidth(), icon->getHeight()};
    // A name that wraps pushes the top of the picture down; its foot and its middle stay.
    const float foot = position.y + size.height * scale;
    const float top = std::clamp(captionBottom, position.y, foot);
    const float shown = size.height > 0 ? scale * (foot - top) / (foot - position.y) : scale;
    icon->setPosition(position.x + size.width * (scale - shown) / 2, top);
    icon->setScale(shown);
    // Shrunk pixel art loses whole rows without it.
    icon->setAntialiased(shown < 1);
}

} // namespace hud::controls
