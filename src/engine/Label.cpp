#include "engine/Label.h"

#include "engine/Canvas.h"
#include "engine/Overlap.h"
#include "engine/Texture.h"
#include "engine/Typeface.h"

#include <algorithm>
#include <unordered_set>

namespace engine {
namespace {

std::unordered_set<Label*> liveLabels;

Size measure(Typeface& typeface, const std::vector<std::string>& lines) {
    int widest = 0;
    for (const std::string& line : lines)
        widest = std::max(widest, typeface.width(line));
    return {static_cast<float>(widest), static_cast<float>(typeface.lineHeight() * std::ssize(lines))};
}

/// The part of the spare room that goes before the text. Both alignments count start, centre, end.
float shareBefore(auto alignment) {
    return static_cast<float>(alignment) / 2;
}

/// Room above and below the lines, for accents and tails that reach beyond them.
int overhang(const Typeface& typeface) {
    return typeface.lineHeight() / 4;
}

} // namespace

Size getFontDimensions(const std::string& text, const std::string& font, int size, float width) {
    const std::shared_ptr<Typeface> typeface = Typeface::get(font, size);
    return measure(*typeface, typeface->wrap(text, width));
}

Label::Label(std::string text, TextStyle style) : text(std::move(text)), style(std::move(style)) {
    layOut();
    liveLabels.insert(this);
}

Label::~Label() {
    liveLabels.erase(this);
}

void Label::followScreenScaleEverywhere(float screenScale) {
    // One that is freed meanwhile is passed over; one that is made meanwhile is made for the new scale.
    for (Label* label : std::vector(liveLabels.begin(), liveLabels.end()))
        if (liveLabels.contains(label))
            label->followScreenScale(screenScale);
    // The sizes for the old scale.
    Typeface::forgetUnused();
}

void Label::setText(const std::string& value) {
    if (value == text)
        return;
    text = value;
    layOut();
}

void Label::setStyle(const TextStyle& value) {
    style = value;
    layOut();
}

void Label::layOut() {
    typeface = Typeface::get(style.font, static_cast<int>(style.size));
    lines = typeface->wrap(text, style.box.width);
    const Size needed = measure(*typeface, lines);
    const Size box{style.box.width > 0 ? style.box.width : needed.width,
                   style.box.height > 0 ? style.box.height : needed.height};
    setSize(box);
    textArea = {(box.width - needed.width) * shareBefore(style.horizontal),
                (box.height - needed.height) * (1 - shareBefore(style.vertical)), needed.width, needed.height};
    glyphs.reset();
}

void Label::renderGlyphs() {
    const int width = static_cast<int>(textArea.width);
    const int height = static_cast<int>(textArea.height) + 2 * overhang(*typeface);
    // The label is the texture's only owner, so the function cannot outlive it.
    const auto paint = [this, width, height] {
        Image image(width, height, {255, 255, 255, 0});
        int y = overhang(*typeface);
        for (const std::string& line : lines) {
            const auto spare = static_cast<float>(width - typeface->width(line));
            typeface->paint(line, image, static_cast<int>(spare * shareBefore(style.horizontal)), y);
            y += typeface->lineHeight();
        }
        return image;
    };
    glyphs = std::make_shared<Texture>(Size{static_cast<float>(width), static_cast<float>(height)}, paint);
}

void Label::draw(Canvas& canvas, const Transform& toScene) {
    if (isEmpty(textArea))
        return;
    if (!glyphs)
        renderGlyphs();
    const auto [width, height] = glyphs->getSize();
    const Rect area{textArea.x, textArea.y - static_cast<float>(overhang(*typeface)), width, height};
    // Drawn pixel for pixel, the canvas aligns it so that the filter blurs nothing.
    constexpr bool smooth = true;
    canvas.drawTexture(*glyphs, {0, 0, width, height}, Canvas::quadOf(area, toScene), getTint(), getOpacity(), smooth);
}

} // namespace engine
