#pragma once

#include "adapter/entity/Sprite.h"
#include "engine/Label.h"

using engine::HAlign;
using engine::VAlign;

/// A label that is rendered at the screen's resolution, also after the window has been resized, and reads upright.
/// The alignments also say which point of it lies on its position. It is white at first. Its node's scale is
/// (1/s, -1/s), so scale a parent, not the text.
class Text : public Sprite {
public:
    /// One line.
    Text(float x, float y, const std::string& font, const std::string& text, float fontSize,
         HAlign horizontal = HAlign::Left, VAlign vertical = VAlign::Top);
    /// Wrapped to a width.
    Text(float x, float y, const std::string& font, const std::string& text, float fontSize, float width,
         HAlign horizontal, VAlign vertical);
    /// Shrunk until it fits a box, with no word cut in two.
    Text(float x, float y, const std::string& font, const std::string& text, engine::Size box, HAlign horizontal,
         VAlign vertical, float fontSize);

    using Sprite::setPosition;
    void setPosition(float x, float y) override;
    float getY() const override;
    engine::Vec2 getPosition() const override { return {getX(), getY()}; }

    void setText(const std::string& text);
    const std::string& getText() const { return getTextObject().getText(); }
    /// One line wider than this many points is drawn smaller, for every text it shows and at any screen scale.
    void setMostWidth(float points);
    /// The alignment inside the label; its anchor stays.
    void setHorizontalAlign(HAlign horizontal);
    void setVerticalAlign(VAlign vertical);
    engine::Label& getTextObject() const;

private:
    /// The style in design points.
    Text(float x, float y, const std::string& text, const engine::TextStyle& style, bool fitted);
};

/// Tints a new sprite in passing: title = tinted(add<Text>(...), colors::title).
template <class T>
Shared<T> tinted(Shared<T> sprite, const Color& color) {
    sprite->setColor(color);
    return sprite;
}
