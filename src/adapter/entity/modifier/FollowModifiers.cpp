/*
 * Moves a node, or a scene's camera, a little in each step. Follower::onStep looks up the followed
 * node and hands its position to the subclass's follow(), which decides what moves and how fast.
 */
#include "adapter/entity/modifier/FollowModifiers.h"

#include "adapter/entity/scene/Scene.h"
#include "util/Utils.h"

namespace {

// Compared with a squared length, so the movement ends within about 0.22 of the goal.
constexpr float arrivalDistanceSquared = 0.05f;
constexpr float cameraSpeed = 3;

} // namespace

engine::ActionPtr SmoothLerpTo::create(float speed, engine::Vec2 goal) {
    return std::make_shared<SmoothLerpTo>(speed, goal);
}

float SmoothLerpTo::onStep(float seconds) {
    const engine::Vec2 position = plerp(getTarget().getPosition(), goal, seconds * speed);
    getTarget().setPosition(position);
    if ((goal - position).lengthSquared() < arrivalDistanceSquared)
        stop();
    return 0;
}

Follower::Follower(const engine::NodePtr& node) : followed(node) {
    expect(node != nullptr);
}

float Follower::onStep(float seconds) {
    // Only a weak hold is kept between steps; the lock keeps the node alive for this one.
    const engine::NodePtr node = followed.lock();
    if (node)
        follow(node->getPosition(), seconds);
    if (!node || !node->isOnStage())
        stop();
    return 0;
}

engine::ActionPtr FollowWithOffset::create(const engine::NodePtr& node, engine::Vec2 offset) {
    return std::make_shared<FollowWithOffset>(node, offset);
}

void FollowWithOffset::follow(engine::Vec2 position, float /*seconds*/) {
    getTarget().setPosition(position + offset);
}

engine::ActionPtr SmoothFollowWithOffset::create(const engine::NodePtr& node, engine::Vec2 offset, float speed) {
    return std::make_shared<SmoothFollowWithOffset>(node, offset, speed);
}

void SmoothFollowWithOffset::follow(engine::Vec2 position, float seconds) {
    engine::Vec2 own = getTarget().getPosition();
    // At speed 2, a step of 0.1 seconds closes a fifth of the gap.
    own.x += seconds * speed * (position.x + offset.x - own.x);
    getTarget().setPosition(own);
}

engine::ActionPtr FollowModifier::create(const engine::NodePtr& node, const Shared<Scene>& scene) {
    return std::make_shared<FollowModifier>(node, scene);
}

void FollowModifier::follow(engine::Vec2 position, float seconds) {
    if (const Shared<Scene> viewed = scene.lock()) {
        // Starts from where the camera really is, so after the scene has held it at a bound, the
        // next step goes on from there.
        const util::Point next = plerp(viewed->convertScreenToMap(screenCenter), position, cameraSpeed * seconds);
        viewed->setMapPositionUnderScreenPosition(screenCenter, next);
    }
}
