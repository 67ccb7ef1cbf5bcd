#include "hud/controls/UnlockedItem.h"

#include "Shortcuts.h"
#include "adapter/entity/Text.h"

namespace hud::controls {

UnlockedItem::UnlockedItem(float x, float y, const Shared<TiledTextureRegion>& region, const std::string& caption)
    : icon(add<TiledSprite>(20, 0, region)) {
    icon->setScale(0.8f);
    tinted(add<Text>(45, 2, normalFont(), caption, 12, 85, HAlign::Center, VAlign::Top), colors::black);
    Sprite::setPosition(x, y);
}

} // namespace hud::controls
