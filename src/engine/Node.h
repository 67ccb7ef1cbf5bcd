#pragma once

#include "engine/Geometry.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class Action;
class Canvas;
class Node;
using ActionPtr = std::shared_ptr<Action>;
using NodePtr = std::shared_ptr<Node>;

/// What becomes of the actions of a removed node and of its descendants.
enum class Actions { Stop, Keep };

/// One element of the scene graph; a scene is simply a node without a parent. Always held by a NodePtr.
/// Children are placed from the parent's corner and drawn by z, then in attach order, negative z under the parent.
/// Visibility passes to children; opacity and tint do not.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    Vec2 getPosition() const { return position; }
    void setPosition(Vec2 value) { position = value; }
    /// The fraction of the size that lies on the position, and about which the node scales and turns; (0, 0) at first.
    Vec2 getAnchor() const { return anchor; }
    void setAnchor(Vec2 value) { anchor = value; }
    Vec2 getScale() const { return scale; }
    void setScale(Vec2 value) { scale = value; }
    void setScale(float uniform) { scale = {uniform, uniform}; }
    /// Degrees, clockwise on the screen.
    float getRotation() const { return rotation; }
    void setRotation(float degrees) { rotation = degrees; }
    /// Before scaling.
    Size getSize() const { return size; }
    void setSize(Size value) { size = value; }
    int getZ() const { return z; }
    void setZ(int value);
    bool isVisible() const { return visible; }
    void setVisible(bool value) { visible = value; }
    std::uint8_t getOpacity() const { return opacity; }
    void setOpacity(std::uint8_t value) { opacity = value; }
    Rgb getTint() const { return tint; }
    void setTint(Rgb value) { tint = value; }

    Transform toParent() const;
    Transform toScene() const;
    /// In the parent's coordinates.
    Rect getBounds() const { return toParent().bounds({0, 0, size.width, size.height}); }

    /// A child that has another parent leaves it first and keeps its actions.
    void addChild(const NodePtr& child);
    void removeChild(Node& child, Actions actions = Actions::Stop);
    virtual void removeAllChildren(Actions actions = Actions::Stop);
    void removeFromParent(Actions actions = Actions::Stop);
    Node* getParent() const { return parent; }
    /// In drawing order.
    const std::vector<NodePtr>& getChildren();
    /// Part of the running scene.
    bool isOnStage() const { return onStage; }
    /// For a node that never gets a parent: its time passes whichever scene is showing.
    void runOutsideScenes() { setOnStage(true); }

    /// The action starts now and takes its first step in the next frame.
    void run(const ActionPtr& action);
    void stopAction(int tag);
    void stopAllActions();
    /// Drops every action without telling it: for an owner that is being destroyed.
    void discardActions();
    bool hasAction(int tag) const;
    /// Holds this node's actions and timers, also those started later; children go on.
    void setPaused(bool value) { paused = value; }
    /// Whether time passes for this node.
    bool isActive() const { return onStage && !paused; }

    /// Whether children are cut off at the edges of this node.
    virtual bool clipsChildren() const { return false; }
    void render(Canvas& canvas, const Transform& parentToScene);

    /// How many nodes exist, for finding leaks.
    static std::size_t liveCount();

protected:
    virtual void draw(Canvas& /*canvas*/, const Transform& /*toScene*/) {}

private:
    friend class Director;

    static void stepAllActions(float seconds);
    void setOnStage(bool value);
    void stopActionsOfTree();

    Vec2 position;
    Vec2 anchor;
    Vec2 scale{1, 1};
    float rotation = 0;
    Size size;
    int z = 0;
    bool visible = true;
    std::uint8_t opacity = 255;
    Rgb tint;

    Node* parent = nullptr;
    std::vector<NodePtr> children;
    std::uint64_t attachOrder = 0;
    bool childrenSorted = true;
    bool onStage = false;

    std::vector<ActionPtr> actions;
    bool paused = false;
    bool listedAsBusy = false;
};

} // namespace engine
