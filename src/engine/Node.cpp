/*
 * Keeps the scene graph, steps the actions of its nodes and draws it. Parents own their children,
 * which point back without owning, and the stage flag passes down from parent to child.
 * stepAllActions() finds its work in one list shared by all nodes, while render() walks the tree
 * and combines transforms on the way down. Actions may call back and change the graph, so the
 * loops that run them work on lists of their own. The shared list and counters have no lock, so
 * nodes belong on one thread.
 */
#include "engine/Node.h"

#include "engine/Action.h"
#include "engine/Canvas.h"

#include <algorithm>
#include <numbers>
#include <tuple>
#include <utility>

namespace engine {
namespace {

std::size_t liveNodes = 0;
std::uint64_t attachCounter = 0;

/// The nodes that have actions, in the order in which they got them, so that a frame need not walk the whole graph.
std::vector<std::weak_ptr<Node>>& busyNodes() {
    static std::vector<std::weak_ptr<Node>> nodes;
    return nodes;
}

} // namespace

Node::Node() {
    ++liveNodes;
}

Node::~Node() {
    for (const NodePtr& child : children) {
        child->parent = nullptr;
        child->setOnStage(false);
    }
    // Not stopAllActions(), whose shared_from_this() throws once the last owner is gone.
    discardActions();
    --liveNodes;
}

std::size_t Node::liveCount() {
    return liveNodes;
}

void Node::setZ(int value) {
    if (std::exchange(z, value) != value && parent)
        parent->childrenSorted = false;
}

Transform Node::toParent() const {
    Transform result{{scale.x, 0}, {0, scale.y}, {}};
    if (rotation != 0) {
        const float radians = rotation * std::numbers::pi_v<float> / 180;
        result.xAxis = Vec2{std::cos(radians), std::sin(radians)} * scale.x;
        result.yAxis = Vec2{-std::sin(radians), std::cos(radians)} * scale.y;
    }
    // The origin is still zero here, so apply() gives only the turned and scaled anchor, which
    // must land on the position. With size 100 by 40, anchor 0.5, 0.5, scale 2 and position 200,
    // 100, the origin is 100, 60.
    result.origin = position - result.apply({anchor.x * size.width, anchor.y * size.height});
    return result;
}

Transform Node::toScene() const {
    return parent ? parent->toScene() * toParent() : toParent();
}

void Node::addChild(const NodePtr& child) {
    // Added before the old parent lets go, so the child is owned throughout. If this is already
    // the parent, the search in removeChild() meets the older entry first and the new one stays.
    children.push_back(child);
    Node& added = *child;
    added.removeFromParent(Actions::Keep);
    added.parent = this;
    added.attachOrder = ++attachCounter;
    added.setOnStage(onStage);
    childrenSorted = false;
}

void Node::removeChild(Node& child, Actions childActions) {
    if (child.parent != this)
        return;
    const auto entry = std::ranges::find(children, &child, &NodePtr::get);
    // Keeps the child alive to the end, though the list may have been its last owner.
    const NodePtr held = std::move(*entry);
    children.erase(entry);
    child.parent = nullptr;
    child.setOnStage(false);
    if (childActions == Actions::Stop)
        child.stopActionsOfTree();
}

void Node::removeAllChildren(Actions childActions) {
    for (const NodePtr& child : std::vector(children))
        removeChild(*child, childActions);
}

void Node::removeFromParent(Actions ownActions) {
    if (parent)
        parent->removeChild(*this, ownActions);
}

const std::vector<NodePtr>& Node::getChildren() {
    // Sorted only when asked for after a change. Attach orders are unique, so children of equal z
    // keep the order in which they were added.
    if (!std::exchange(childrenSorted, true))
        std::ranges::sort(children, {}, [](const NodePtr& child) { return std::tuple(child->z, child->attachOrder); });
    return children;
}

void Node::setOnStage(bool value) {
    // Stopping here is right only because a subtree shares one value: addChild() and removeChild()
    // set it on whatever they move.
    if (std::exchange(onStage, value) == value)
        return;
    for (const NodePtr& child : children)
        child->setOnStage(value);
}

void Node::run(const ActionPtr& action) {
    // Listed before it starts, so that whatever start() calls already finds it.
    actions.push_back(action);
    if (!std::exchange(listedAsBusy, true))
        busyNodes().push_back(weak_from_this());
    action->start(*this);
}

void Node::stopAction(int tag) {
    const NodePtr held = shared_from_this();
    for (const ActionPtr& action : std::vector(actions))
        if (action->getTag() == tag) {
            // Taken out first, so a callback from stop() no longer finds it through hasAction().
            std::erase(actions, action);
            action->stop();
        }
}

void Node::stopAllActions() {
    const NodePtr held = shared_from_this();
    // The list is emptied before the first stop(), so an action that a callback runs meanwhile
    // survives.
    for (const ActionPtr& action : std::exchange(actions, {}))
        action->stop();
}

void Node::stopActionsOfTree() {
    stopAllActions();
    for (const NodePtr& child : std::vector(children))
        child->stopActionsOfTree();
}

void Node::discardActions() {
    for (const ActionPtr& action : std::exchange(actions, {}))
        action->discard();
}

bool Node::hasAction(int tag) const {
    return std::ranges::any_of(actions,
                               [tag](const ActionPtr& action) { return action->getTag() == tag && !action->isDone(); });
}

void Node::stepAllActions(float seconds) {
    // Callbacks may change any list, so the frame's work is fixed, and held alive, before the first of them runs.
    std::vector<std::pair<NodePtr, ActionPtr>> work;
    work.reserve(2 * busyNodes().size());
    std::erase_if(busyNodes(), [&work](const std::weak_ptr<Node>& entry) {
        const NodePtr node = entry.lock();
        if (!node)
            return true;
        if (node->isActive())
            for (const ActionPtr& action : node->actions)
                work.emplace_back(node, action);
        // An inactive node stays listed while it has actions, and goes on when it is active again.
        node->listedAsBusy = !node->actions.empty();
        return !node->listedAsBusy;
    });

    for (const auto& [node, action] : work) {
        // Asked again, since an earlier callback may have changed it within this frame.
        if (node->isActive())
            action->step(seconds);
        if (action->isDone())
            std::erase(node->actions, action);
    }
}

void Node::render(Canvas& canvas, const Transform& parentToScene) {
    if (!visible)
        return;
    const Transform transform = parentToScene * toParent();
    const bool clipped = clipsChildren();
    // The clip is an upright box, so a rotated node clips to the bounds around it, not to its
    // turned outline.
    if (clipped)
        canvas.pushClip(transform.bounds({0, 0, size.width, size.height}));

    auto child = getChildren().begin();
    for (; child != children.end() && (*child)->z < 0; ++child)
        (*child)->render(canvas, transform);
    draw(canvas, transform);
    for (; child != children.end(); ++child)
        (*child)->render(canvas, transform);

    if (clipped)
        canvas.popClip();
}

} // namespace engine
