#pragma once

#include "engine/Geometry.h"

/// Where the monkey's fingers go. Each falls back on anywhere() when there is nothing of the kind.
namespace autoplay {

class Dice;

namespace aim {

/// Also a little outside the screen, where a mouse that is held down can go.
engine::Vec2 anywhere(Dice& dice);
/// A picture or a text, covered or not.
engine::Vec2 atAnythingVisible(Dice& dice);
/// A picture or a text of an open window.
engine::Vec2 intoWindow(Dice& dice);
/// A button of an open window, or else of the main menu or the HUD.
engine::Vec2 atButton(Dice& dice);
/// What leads deeper into the game from here, where an even choice would hardly ever get through.
engine::Vec2 deeper(Dice& dice);
/// What closes the topmost window or the slide-in menu.
engine::Vec2 backOut(Dice& dice);

} // namespace aim
} // namespace autoplay
