#pragma once

#include "replay/Driver.h"

class Sprite;

namespace engine {
class Node;
}
namespace util {
class GridIndex;
}

/// Where things are on the game's screens, for the tests and tools that play it by taps. Places are design points.
namespace replay {

constexpr const char* mainMenuButton = "mainMenuButton.png";
constexpr const char* nextButton = "Next_button.png";
constexpr const char* okButton = "ok_button.png";
constexpr const char* cancelButton = "cancel_button.png";
constexpr const char* backButton = "previous_button.png";
constexpr const char* holdEventButton = "holdEventButton.png";

/// How long a picture covers the island of a new game.
constexpr double startPictureSeconds = 5;

/// From left to right.
enum class MainMenuButton { NewGame, Load, Highscores };

void awaitMainMenu(Driver& game);
void awaitIsland(Driver& game);
/// Throws Failure unless the main menu is showing.
engine::Vec2 findButton(const Driver& game, MainMenuButton button);

engine::Rect boxOnScreen(const engine::Node& node);
engine::Vec2 centerOnScreen(const Sprite& sprite);
engine::Vec2 centerOnScreen(const util::GridIndex& cell);
/// The tab of a hud::windows::BuildMenu::Page.
engine::Vec2 findBuildMenuTab(int page);
/// In the equipment window, whose rows are the item types in order, or in an inventory window.
engine::Vec2 findItemRow(int row);

} // namespace replay
