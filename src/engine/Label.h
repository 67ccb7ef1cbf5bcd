#pragma once

#include "engine/Node.h"

#include <string>
#include <vector>

namespace engine {

class Texture;
class Typeface;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextStyle {
    /// An asset; an empty name gives the default font.
    std::string font;
    /// One unit of the node is one pixel of the rendered glyphs. The em size; a fraction is dropped.
    float size = 12;
    /// Text is wrapped to the width unless that is 0. A side that is 0 is as long as the text needs.
    Size box;
    HAlign horizontal = HAlign::Left;
    VAlign vertical = VAlign::Top;
};

/// The size of the text as a Label draws it; a width of 0 wraps at line breaks only.
Size getFontDimensions(const std::string& text, const std::string& font, int size, float width);

/// UTF-8 text in the node's tint. Like a picture, its first line lies at local y = height.
/// Labels are made and freed on the engine's thread, which keeps a list of the live ones.
class Label : public Node {
public:
    Label(std::string text, TextStyle style);
    ~Label() override;

    const std::string& getText() const { return text; }
    void setText(const std::string& value);
    const TextStyle& getStyle() const { return style; }
    void setStyle(const TextStyle& value);
    /// The part of the node that the lines take, which may be less or more than the style's box.
    Rect getTextArea() const { return textArea; }

    /// The director calls this on every live label when the screen's scale, in pixels to a design point, has changed.
    /// A label whose glyphs are rendered for the screen's pixels lays itself out again here, as it would have been
    /// made at that scale. The base, whose units are its own, stays as it is.
    virtual void followScreenScale(float /*screenScale*/) {}
    /// Calls followScreenScale() on every live label.
    static void followScreenScaleEverywhere(float screenScale);

protected:
    void draw(Canvas& canvas, const Transform& toScene) override;

private:
    void layOut();
    void renderGlyphs();

    std::string text;
    TextStyle style;
    std::shared_ptr<Typeface> typeface;
    std::vector<std::string> lines;
    Rect textArea;
    /// Rendered when first drawn.
    std::shared_ptr<Texture> glyphs;
};

} // namespace engine
