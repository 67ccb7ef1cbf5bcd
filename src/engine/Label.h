#pragma once

#include "engine/Node.h"

#include <string>

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextStyle {
    /// An asset; an empty name gives the default font.
    std::string font;
    /// One unit of the node is one pixel of the rendered glyphs.
    float size = 12;
    /// Text is wrapped to the width unless that is 0. A side that is 0 is as long as the text needs.
    Size box;
    HAlign horizontal = HAlign::Left;
    VAlign vertical = VAlign::Top;
};

/// The size of the text as a Label draws it; a width of 0 wraps at line breaks only.
Size getFontDimensions(const std::string& text, const std::string& font, int size, float width);

/// UTF-8 text in the node's tint. Like a picture, its first line lies at local y = height.
class Label : public Node {
public:
    Label(std::string text, TextStyle style);

    const std::string& getText() const { return text; }
    void setText(const std::string& value);
    const TextStyle& getStyle() const { return style; }
    void setStyle(const TextStyle& value);

protected:
    void draw(Canvas& canvas, const Transform& toScene) override;

private:
    std::string text;
    TextStyle style;
};

} // namespace engine
