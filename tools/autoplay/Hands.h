#pragma once

#include "replay/Driver.h"

class Sprite;

namespace autoplay {

using replay::require;

/// Taps, drags and scrolls at the pace of a person, so that the time on the game's clock is a time of play.
class Hands {
public:
    explicit Hands(replay::Driver& game) : game(game) {}

    void wait(double seconds) { game.wait(seconds); }

    /// Each touch is followed by a moment in which the player looks at the result.
    void tap(engine::Vec2 point);
    void tap(const Sprite& sprite);
    /// The point is measured from the sprite's corner.
    void tap(const Sprite& sprite, engine::Vec2 point);
    void tapPicture(const std::string& file);
    void tapText(const std::string& text);
    /// Lets go early when the condition comes true, but never so early that it would be a tap.
    void dragUntil(engine::Vec2 from, engine::Vec2 to, const std::function<bool()>& arrived);
    /// Scrolls the list that is showing until the row is in view, and taps it at that share of its width.
    void tapRow(int index, float across = 0.5f);

private:
    replay::Driver& game;
};

} // namespace autoplay
