#include "adapter/entity/Text.h"

#include "app/Shortcuts.h"
#include "engine/LineBreaks.h"

namespace {

/// A label sits this many points above the position that its text reports.
constexpr float lift = 0.5f;

/// Whether a word is wider than a line, so that wrapping would have to cut it.
bool cutsAWord(const std::string& text, const std::string& font, int size, float width) {
    return width > 0 && std::ranges::any_of(engine::splitIntoWords(text), [&](const std::string& word) {
               const std::string whole = word.substr(0, word.find_last_not_of(" \n") + 1);
               return engine::getFontDimensions(whole, font, size, 0).width > width;
           });
}

/// Halves its way to a font size at which the text fits the box without a word cut in two, and goes one below it to
/// be safe. The box keeps its width and takes the height of the lines.
engine::TextStyle fit(const std::string& text, engine::TextStyle style) {
    const float room = style.box.height;
    const auto fits = [&](int size) {
        style.box.height = engine::getFontDimensions(text, style.font, size, style.box.width).height;
        return style.box.height <= room && !cutsAWord(text, style.font, size, style.box.width);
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
    style.box.height = engine::getFontDimensions(text, style.font, int(style.size), style.box.width).height;
    return style;
}

/// Shrinks one line a pixel at a time until it is no wider than the width; a width of 0 leaves it as it is.
engine::TextStyle narrowed(const std::string& text, engine::TextStyle style, float width) {
    if (width > 0)
        while (style.size > 1 && engine::getFontDimensions(text, style.font, int(style.size), 0).width > width)
            --style.size;
    return style;
}

/// 0, 0.5 or 1.
template <class Alignment>
float fraction(Alignment alignment) {
    return float(static_cast<int>(alignment)) / 2;
}

/// The node of a Text. It keeps its style as asked for, in design points, so that it can lay itself out for any
/// screen scale s, at s times the size and drawn at 1/s.
class ScreenLabel : public engine::Label {
public:
    ScreenLabel(const std::string& text, const engine::TextStyle& points, bool fitted)
        : Label(text, inPixels(text, points, fitted, 0, hub().getScaleModifier())), points(points), fitted(fitted),
          screenScale(hub().getScaleModifier()) {
        setScale({1 / screenScale, -1 / screenScale});
    }

    void show(const std::string& text) {
        setText(text);
        if (fitted || mostWidth > 0)
            setStyle(inPixels(text, points, fitted, mostWidth, screenScale));
    }

    void limitWidth(float width) {
        mostWidth = width;
        setStyle(inPixels(getText(), points, fitted, mostWidth, screenScale));
    }

    void align(HAlign horizontal, VAlign vertical) {
        points.horizontal = horizontal;
        points.vertical = vertical;
        engine::TextStyle style = getStyle();
        style.horizontal = horizontal;
        style.vertical = vertical;
        setStyle(style);
    }

    void followScreenScale(float scale) override {
        setStyle(inPixels(getText(), points, fitted, mostWidth, scale));
        // What an animation has made of the scale stays.
        setScale(getScale() * (screenScale / scale));
        screenScale = scale;
    }

private:
    static engine::TextStyle inPixels(const std::string& text, engine::TextStyle style, bool fitted, float mostWidth,
                                      float scale) {
        style.size *= scale;
        style.box = {style.box.width * scale, style.box.height * scale};
        return fitted ? fit(text, style) : narrowed(text, style, mostWidth * scale);
    }

    engine::TextStyle points;
    bool fitted = false;
    /// In design points; 0 for no limit.
    float mostWidth = 0;
    float screenScale = 1;
};

ScreenLabel& labelOf(const Text& text) {
    return static_cast<ScreenLabel&>(text.getTextObject());
}

} // namespace

Text::Text(float x, float y, const std::string& text, const engine::TextStyle& style, bool fitted)
    : Sprite(std::make_shared<ScreenLabel>(text, style, fitted)) {
    setAnchor(fraction(style.horizontal), 1 - fraction(style.vertical));
    Text::setPosition(x, y);
}

Text::Text(float x, float y, const std::string& font, const std::string& text, float fontSize, HAlign horizontal,
           VAlign vertical)
    : Text(x, y, font, text, fontSize, 0, horizontal, vertical) {}

Text::Text(float x, float y, const std::string& font, const std::string& text, float fontSize, float width,
           HAlign horizontal, VAlign vertical)
    : Text(x, y, text, {font, fontSize, {width, 0}, horizontal, vertical}, false) {}

Text::Text(float x, float y, const std::string& font, const std::string& text, engine::Size box, HAlign horizontal,
           VAlign vertical, float fontSize)
    : Text(x, y, text, {font, fontSize, box, horizontal, vertical}, true) {}

void Text::setPosition(float x, float y) {
    Sprite::setPosition(x, y - lift);
}

float Text::getY() const {
    return Sprite::getY() + lift;
}

void Text::setText(const std::string& text) {
    if (text != getText())
        labelOf(*this).show(text);
}

void Text::setMostWidth(float points) {
    labelOf(*this).limitWidth(points);
}

void Text::setHorizontalAlign(HAlign horizontal) {
    labelOf(*this).align(horizontal, getTextObject().getStyle().vertical);
}

void Text::setVerticalAlign(VAlign vertical) {
    labelOf(*this).align(getTextObject().getStyle().horizontal, vertical);
}

engine::Label& Text::getTextObject() const {
    return static_cast<engine::Label&>(*getNode());
}
