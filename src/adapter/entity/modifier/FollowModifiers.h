#pragma once

#include "engine/Action.h"
#include "util/Shared.h"

class Scene;

/// Covers a share of the remaining way in every frame, until it is all but there.
class SmoothLerpTo : public engine::Action {
public:
    SmoothLerpTo(float speed, engine::Vec2 goal) : speed(speed), goal(goal) {}

    static engine::ActionPtr create(float speed, engine::Vec2 goal);

private:
    float onStep(float seconds) override;

    float speed = 0;
    engine::Vec2 goal;
};

/// Base of the actions that go on until the node they follow has left the running scene.
class Follower : public engine::Action {
protected:
    explicit Follower(const engine::NodePtr& node);

    virtual void follow(engine::Vec2 position, float seconds) = 0;

private:
    float onStep(float seconds) final;

    std::weak_ptr<engine::Node> followed;
};

class FollowWithOffset : public Follower {
public:
    FollowWithOffset(const engine::NodePtr& node, engine::Vec2 offset) : Follower(node), offset(offset) {}

    static engine::ActionPtr create(const engine::NodePtr& node, engine::Vec2 offset);

private:
    void follow(engine::Vec2 position, float seconds) override;

    engine::Vec2 offset;
};

/// Follows along x only.
class SmoothFollowWithOffset : public Follower {
public:
    SmoothFollowWithOffset(const engine::NodePtr& node, engine::Vec2 offset, float speed)
        : Follower(node), offset(offset), speed(speed) {}

    static engine::ActionPtr create(const engine::NodePtr& node, engine::Vec2 offset, float speed);

private:
    void follow(engine::Vec2 position, float seconds) override;

    engine::Vec2 offset;
    float speed = 0;
};

/// Draws a scene's camera towards a node.
class FollowModifier : public Follower {
public:
    FollowModifier(const engine::NodePtr& node, const Shared<Scene>& scene) : Follower(node), scene(scene) {}

    static engine::ActionPtr create(const engine::NodePtr& node, const Shared<Scene>& scene);

private:
    void follow(engine::Vec2 position, float seconds) override;

    Weak<Scene> scene;
};
