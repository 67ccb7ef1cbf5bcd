#pragma once

#include "balloon/NineTileSprite.h"

#include <string>

class Text;

namespace balloon {

/// A short text in a balloon that is sized to it and pops in when it is shown.
class SpeechBalloon : public NineTileSprite {
public:
    /// From a pirate's position to the balloon over it.
    static constexpr engine::Vec2 followOffset{10, -30};

    /// A flipped balloon lies to the left of its tail.
    SpeechBalloon(const std::string& words, bool flipped);

    const Shared<Text>& getText() const { return text; }
    /// Added to followOffset over a building, so that the two balloons of a dialogue stand side by side.
    engine::Vec2 getBuildingOffset() const { return buildingOffset; }

    /// The action with which every balloon goes: back to full size, then smaller, in stepSeconds each.
    static engine::ActionPtr shrink(float stepSeconds);

private:
    Shared<Text> text;
    engine::Vec2 buildingOffset{30, -40};
};

} // namespace balloon
