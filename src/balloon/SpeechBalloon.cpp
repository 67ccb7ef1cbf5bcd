#include "balloon/SpeechBalloon.h"

#include "adapter/entity/Text.h"
#include "app/Shortcuts.h"
#include "engine/Actions.h"

using namespace engine::actions;

namespace balloon {
namespace {

constexpr float fontSize = 8;
/// The text is this much larger than the text area: it reaches into the frame.
constexpr float textOverhang = 4;
constexpr float flippedBuildingOffsetX = -35;
constexpr int zOverIsland = 1500;

/// Longer texts are folded into about two, three and four lines.
float wrapWidthFor(const std::string& words) {
    constexpr std::size_t pointsPerByte = 4;
    constexpr std::size_t narrowest = 40;
    constexpr std::size_t widest = 200;
    const std::size_t oneLine = pointsPerByte * words.size();
    const std::size_t lines = oneLine <= 80 ? 1 : oneLine < 140 ? 2 : oneLine <= 200 ? 3 : 4;
    return float(std::clamp(oneLine / lines, narrowest, widest));
}

} // namespace

SpeechBalloon::SpeechBalloon(const std::string& words, bool flipped) {
    text = tinted(add<Text>(0, 0, normalFont(), words, fontSize, wrapWidthFor(words), HAlign::Center, VAlign::Top),
                  colors::brown);
    text->setAnchor(0, 1);
    const engine::Size textSize{text->getWidth() - textOverhang, text->getHeight() - textOverhang};
    setSizeX(textSize.width);
    setSizeY(textSize.height);
    if (flipped) {
        buildingOffset.x = flippedBuildingOffsetX;
        flipBubble();
    }
    // As when unflipped, which centres the words in our frame; one point further right and three up would not.
    text->setPosition(getUpperLeft() + engine::Vec2{2, 3});

    setZIndex(zOverIsland);
    setScale(0.2f);
    run(sequence(scaleTo(0.3f, 1.1f), scaleTo(0.1f, 0.9f), scaleTo(0.1f, 1)));
}

engine::ActionPtr SpeechBalloon::shrink(float stepSeconds) {
    return sequence(scaleTo(stepSeconds, 1), scaleTo(stepSeconds, 0.6f));
}

} // namespace balloon
