#include "adapter/entity/Text.h"

#include "app/Shortcuts.h"

namespace {

/// A label sits this many points above the position that its text reports.
constexpr float lift = 0.5f;

engine::TextStyle inPixels(const std::string& font, float fontSize, engine::Size box, HAlign horizontal,
                           VAlign vertical) {
    const float scale = hub().getScaleModifier();
    return {font, fontSize * scale, {box.width * scale, box.height * scale}, horizontal, vertical};
}

/// Halves its way to a font size at which the text fits the box, and goes one below it to be safe.
engine::TextStyle fit(const std::string& text, engine::TextStyle style) {
    const float room = style.box.height;
    const auto fits = [&](int size) {
        style.box.height = engine::getFontDimensions(text, style.font, size, style.box.width).height;
        return style.box.height <= room;
    };

    int upper = static_cast<int>(style.size);
    if (!fits(upper)) {
        int lower = 1;
        int candidate = (upper - 1) / 2 + 1;
        while (upper - lower > 2) {
            candidate = lower + (upper - lower) / 2;
            (fits(candidate) ? lower : upper) = candidate;
        }
        style.size = float(upper - lower == 2 ? lower + 1 : candidate);
    }
    style.size = std::max(style.size - 1, 1.f);
    return style;
}

/// 0, 0.5 or 1.
template <class Alignment>
float fraction(Alignment alignment) {
    return float(static_cast<int>(alignment)) / 2;
}

} // namespace

Text::Text(float x, float y, const std::string& text, const engine::TextStyle& style, bool fitted)
    : Sprite(std::make_shared<engine::Label>(text, fitted ? fit(text, style) : style)), wanted(style), fitted(fitted) {
    setAnchorAndScale(style.horizontal, style.vertical);
    Text::setPosition(x, y);
}

Text::Text(float x, float y, const std::string& font, const std::string& text, float fontSize, HAlign horizontal,
           VAlign vertical)
    : Text(x, y, font, text, fontSize, 0, horizontal, vertical) {}

Text::Text(float x, float y, const std::string& font, const std::string& text, float fontSize, float width,
           HAlign horizontal, VAlign vertical)
    : Text(x, y, text, inPixels(font, fontSize, {width, 0}, horizontal, vertical), false) {}

Text::Text(float x, float y, const std::string& font, const std::string& text, engine::Size box, HAlign horizontal,
           VAlign vertical, float fontSize)
    : Text(x, y, text, inPixels(font, fontSize, box, horizontal, vertical), true) {}

void Text::setAnchorAndScale(HAlign horizontal, VAlign vertical) {
    const float scale = hub().getScaleModifier();
    getNode()->setScale({1 / scale, -1 / scale});
    setAnchor(fraction(horizontal), 1 - fraction(vertical));
}

void Text::setPosition(float x, float y) {
    Sprite::setPosition(x, y - lift);
}

float Text::getY() const {
    return Sprite::getY() + lift;
}

void Text::setText(const std::string& text) {
    if (text == getText())
        return;
    getTextObject().setText(text);
    if (fitted)
        getTextObject().setStyle(fit(text, wanted));
}

void Text::setHorizontalAlign(HAlign horizontal) {
    engine::TextStyle style = getTextObject().getStyle();
    style.horizontal = horizontal;
    getTextObject().setStyle(style);
}

void Text::setVerticalAlign(VAlign vertical) {
    engine::TextStyle style = getTextObject().getStyle();
    style.vertical = vertical;
    getTextObject().setStyle(style);
}

engine::Label& Text::getTextObject() const {
    return static_cast<engine::Label&>(*getNode());
}
