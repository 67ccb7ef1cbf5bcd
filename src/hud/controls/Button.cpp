/*
 * Draws a picture with a label centred in a box of 80 percent of its width and height. Both
 * constructors leave the label to init, which reads the size that the button has at that moment.
 */
#include "hud/controls/Button.h"

#include "adapter/entity/Text.h"
#include "app/Shortcuts.h"

namespace hud::controls {
namespace {

constexpr Color defaultLabelColor{0.43f, 0.17f, 0.2f};
constexpr float labelShare = 0.8f;

} // namespace

Button::Button(float x, float y, const std::string& text, float fontSize, const Shared<TiledTextureRegion>& region)
    : TiledSprite(x, y, region) {
    init(text, fontSize, defaultLabelColor);
}

Button::Button(float x, float y, engine::Size size, const std::string& text, float fontSize,
               const Shared<TiledTextureRegion>& region, const Color& color)
    : TiledSprite(x, y, region) {
    // Has to come before setSize, or the label's box and centre would be worked out from the new
    // size.
    init(text, fontSize, color);
    setSize(size.width, size.height);
}

void Button::init(const std::string& text, float fontSize, const Color& color) {
    const engine::Size box{labelShare * getWidth(), labelShare * getHeight()};
    tinted(add<Text>(getWidth() / 2, getHeight() / 2, fonts().getFont(pools::Fonts::handLetteredFile), text, box,
                     HAlign::Center, VAlign::Center, fontSize),
           color);
}

} // namespace hud::controls
