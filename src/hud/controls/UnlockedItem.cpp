#include "hud/controls/UnlockedItem.h"

#include "adapter/entity/Text.h"
#include "app/Shortcuts.h"

namespace hud::controls {
namespace {

constexpr engine::Rect captionArea{3, 2, 82, 15};
constexpr engine::Rect iconArea{3, 16, 82, 43};
constexpr float largestIconScale = 2.5f;

} // namespace

UnlockedItem::UnlockedItem(float x, float y, const Shared<TiledTextureRegion>& region, const std::string& caption)
    : icon(add<TiledSprite>(iconArea.center().x, iconArea.center().y, region)) {
    icon->setAnchor(0.5f, 0.5f);
    const float scale =
        std::min({iconArea.width / icon->getWidth(), iconArea.height / icon->getHeight(), largestIconScale});
    icon->setScale(scale);
    icon->setAntialiased(scale < 1);
    tinted(add<Text>(captionArea.center().x, captionArea.center().y, normalFont(), caption,
                     engine::Size{captionArea.width, captionArea.height}, HAlign::Center, VAlign::Center, 12),
           colors::black);
    Sprite::setPosition(x, y);
}

} // namespace hud::controls
