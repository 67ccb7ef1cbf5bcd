/*
 * Flattens the running scene into a list of visible pictures and texts, and searches that list.
 * collect() walks the tree, carrying the transform and the clip down, and addIfSeen() decides on
 * each node. The list is in drawing order, which findTopmost() relies on when it searches from the
 * end.
 */
#include "replay/Screen.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/LineBreaks.h"
#include "engine/Overlap.h"
#include "engine/Picture.h"

#include <algorithm>

namespace replay {
namespace {

using engine::Rect;
using engine::Transform;

Rect wholeOf(const engine::Node& node) {
    return {0, 0, node.getSize().width, node.getSize().height};
}

void addIfSeen(const engine::Node& node, const Transform& toScene, const Rect& clip, std::vector<ScreenNode>& nodes) {
    ScreenNode seen;
    // A node of neither type keeps its empty content and is dropped by the check below.
    if (const auto* picture = dynamic_cast<const engine::Picture*>(&node))
        seen = {Kind::Picture, picture->getFile(), toScene.bounds(wholeOf(node))};
    else if (const auto* label = dynamic_cast<const engine::Label*>(&node))
        seen = {Kind::Text, label->getText(), toScene.bounds(label->getTextArea()),
                label->getStyle().size * toScene.yAxis.length()};
    seen.visiblePart = intersection(seen.box, clip);
    if (node.getOpacity() > 0 && !seen.content.empty() && !isEmpty(seen.visiblePart))
        nodes.push_back(std::move(seen));
}

// A hidden node hides its whole subtree. The clip is passed by value, so narrowing it affects this
// node and its descendants but not its siblings.
void collect(engine::Node& node, const Transform& parentToScene, Rect clip, std::vector<ScreenNode>& nodes) {
    if (!node.isVisible())
        return;
    const Transform toScene = parentToScene * node.toParent();
    if (node.clipsChildren())
        clip = intersection(clip, toScene.bounds(wholeOf(node)));
    const auto& children = node.getChildren();
    auto child = children.begin();
    // Children with a negative z are drawn behind their parent and so are listed before it. The
    // single pass needs the children sorted by z.
    for (; child != children.end() && (*child)->getZ() < 0; ++child)
        collect(**child, toScene, clip, nodes);
    addIfSeen(node, toScene, clip, nodes);
    for (; child != children.end(); ++child)
        collect(**child, toScene, clip, nodes);
}

std::string onOneLine(std::string_view text) {
    std::string line = engine::withoutInvisibleMarks(text);
    std::ranges::replace(line, '\n', ' ');
    return line;
}

} // namespace

std::vector<ScreenNode> readScreen() {
    const engine::NodePtr& scene = engine::director().getRunningScene();
    return scene ? readScreen(*scene) : std::vector<ScreenNode>();
}

std::vector<ScreenNode> readScreen(engine::Node& part) {
    std::vector<ScreenNode> nodes;
    // Starting from the parent's transform gives a part the same scene positions as a reading of
    // the whole screen.
    collect(part, part.getParent() ? part.getParent()->toScene() : Transform(), engine::director().getVisibleArea(),
            nodes);
    return nodes;
}

std::optional<ScreenNode> findTopmost(const std::vector<ScreenNode>& nodes, Kind kind, const std::string& content) {
    const std::string wanted = onOneLine(content);
    std::optional<ScreenNode> partial;
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        if (node->kind != kind)
            continue;
        const std::string shown = onOneLine(node->content);
        // An exact match wins even over a partial one above it: for "Build", a lower "Build" is
        // preferred to "Build a house" on top.
        if (shown == wanted)
            return *node;
        if (kind == Kind::Text && !partial && shown.find(wanted) != std::string::npos)
            partial = *node;
    }
    return partial;
}

} // namespace replay
