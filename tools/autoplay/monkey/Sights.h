#pragma once

#include "engine/Geometry.h"
#include "util/Shared.h"

#include <optional>
#include <string>
#include <vector>

class Sprite;

/// What the monkey makes of the screen.
namespace autoplay {

enum class Place {
    MainMenu,
    Island,
    /// A battle, or a picture between two scenes.
    Elsewhere,
};

Place findPlace();
/// The windows of the main menu or the island, in drawing order.
std::vector<Shared<Sprite>> findOpenWindows();
/// Where a tap closes the topmost window or the slide-in menu, or at least gets on with it.
std::optional<engine::Vec2> findWayOut();
/// Whether the build menu has given way to its placing or deleting cursor.
bool isCursorShown();
/// The name of its class.
std::string nameOf(const Sprite& window);
/// The scene and its windows, for a report.
std::string describeScreen();

} // namespace autoplay
