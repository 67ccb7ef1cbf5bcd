#pragma once

#include "engine/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace replay {

enum class Kind { Picture, Text };

/// A picture or a text of which a part is on the screen. Boxes are design points.
struct ScreenNode {
    Kind kind = Kind::Picture;
    /// The picture's file name, or the text.
    std::string content;
    /// For a text, the box of its lines.
    engine::Rect box;
    /// For a text, the em size of its font in design points.
    float textSize = 0;
    /// What is left of the box inside the screen and inside scroll views.
    engine::Rect visiblePart;
};

/// In drawing order. Hidden, transparent and clipped-away nodes are left out; covered ones are not.
std::vector<ScreenNode> readScreen();
/// The same for one node and its descendants.
std::vector<ScreenNode> readScreen(engine::Node& part);

/// The topmost picture of that file name, or the topmost text that equals `content`, or else contains it.
/// A line feed in a text counts as a blank, and the marks that are not drawn are left out.
std::optional<ScreenNode> findTopmost(const std::vector<ScreenNode>& nodes, Kind kind, const std::string& content);

} // namespace replay
