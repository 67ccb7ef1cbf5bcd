/*
 * Walks a character over the island's panels and keeps its health within its stamina. goToPanel
 * finds a route, and moveAlongPath turns it into a timed course with one walking direction for
 * each panel. The path modifier then reports back through four callbacks, which share
 * waypointIndex to keep the whereabouts, the walking frames, the drawing order and the fades in
 * step with the movement. A walk counts as under way until onPathFinished empties the path.
 */
#include "creatures/Being.h"

#include "adapter/entity/modifier/Modifiers.h"
#include "app/Shortcuts.h"
#include "hud/MainHUD.h"
#include "structures/Building.h"
#include "util/Backtracker.h"

using namespace engine::actions;

namespace creatures {
namespace {

/// The first frames of the four walking cycles.
enum Direction { DOWN_LEFT = 0, DOWN_RIGHT = 4, UP_LEFT = 8, UP_RIGHT = 12 };
// The values of Direction lie this far apart, so a direction can serve directly as the first frame
// of its cycle.
constexpr int walkFrames = 4;
constexpr int walkFrameMilliseconds = 125;
constexpr float doorFadeSeconds = 0.6f;
constexpr long longestTapMilliseconds = 250;

/// Added to the sprite's y to give its drawing order: on the road, and when stepping out towards the viewer.
constexpr int zOnRoad = 27;
constexpr int zInFrontOfDoor = 37;

// Screen y grows downwards, so a smaller target y means up. An equal y counts as down and an equal
// x as left.
Direction directionBetween(engine::Vec2 from, engine::Vec2 to) {
    if (from.y > to.y)
        return to.x > from.x ? UP_RIGHT : UP_LEFT;
    return to.x > from.x ? DOWN_RIGHT : DOWN_LEFT;
}

} // namespace

Being::Being(float x, float y, const Shared<TiledTextureRegion>& region)
    : AnimatedSprite(x, y, region), centerPoint(x, y) {
    // The base class has put the sprite's own corner at x, y; this shifts it so that the feet
    // stand there.
    Being::setPosition(x, y);
    setScaleCenter(getWidth() / 2, getHeight() / 2);
}

// With the feet offset of -3, 15, feet at 100, 200 put the sprite at 103, 185.
void Being::setPosition(float x, float y) {
    Sprite::setPosition(x - feetOffset.x, y - feetOffset.y);
}

util::Point Being::centerSprite(const util::Point& point) {
    setCenterPoint(point);
    setPosition(point.getX(), point.getY());
    return Sprite::getPosition();
}

void Being::setCurrentTileIndex(int index) {
    // A change of frame also renews the drawing order, from where the sprite is now.
    setZIndex(static_cast<int>(getY()) + zOnRoad);
    TiledSprite::setCurrentTileIndex(index);
}

// Health 25 of 50 becomes 40 of 80. The old stamina counts as at least 1, to avoid dividing by
// zero. A new character has 0 of both, so its health stays 0 until setHealth is called.
void Being::setStamina(int value) {
    // In whole numbers, so that rounding never costs a healthy character a point.
    const int before = std::max<int>(stamina, 1);
    stamina = saturateToShort(value);
    setHealth(health * stamina / before);
}

// The stamina has to be set first: while it is 0, any health given here becomes 0.
void Being::setHealth(int value) {
    health = static_cast<short>(clamp(0, std::max<int>(stamina, 0), value));
}

void Being::alterHealth(int change) {
    // The sum is made in double, as a very large change could overflow an int before it is cut to
    // range.
    setHealth(saturateToInt(double(health) + change));
}

bool Being::goToPanel(const Shared<structures::Panel>& target) {
    // Kept apart from path until it is known to lead somewhere, so that a failed search leaves a
    // walk under way untouched.
    auto route = util::Backtracker::backTrack(whereabouts, target);
    if (route.empty())
        return false;
    path = std::move(route);
    if (as<structures::Building>(whereabouts))
        onWentOut();
    return moveAlongPath();
}

bool Being::moveAlongPath() {
    if (path.empty())
        return false;

    // The time counts panels, not the steps between them: 5 panels at normal speed take 5 seconds.
    // The last panel has no onward direction and keeps the default.
    Path course(static_cast<int>(path.size()));
    walkDirections.assign(path.size(), DOWN_LEFT);
    for (std::size_t index = 0; index < path.size(); ++index) {
        const engine::Vec2 center = path[index]->getCenter();
        course.to(center.x - feetOffset.x, center.y - feetOffset.y);
        if (index + 1 < path.size())
            walkDirections[index] = directionBetween(center, path[index + 1]->getCenter());
    }

    waypointIndex = 0;
    // This ends an earlier walk before the new one starts; otherwise two modifiers would move the
    // sprite and advance the same waypointIndex.
    stopEverything();
    run(PathModifier::createActionFromPath(secondsPerPanel * float(path.size()), course, createPathModifierListener()));
    return true;
}

void Being::stopEverything() {
    clearEntityModifiers();
    // The pulse of a tap may have been cut off half-way.
    setScale(1);
}

IPathModifierListener Being::createPathModifierListener() {
    return {.pathStarted = [this] { onPathStarted(); },
            .waypointStarted = [this] { onPathWaypointStarted(); },
            .waypointFinished = [this] { onPathWaypointFinished(); },
            .pathFinished = [this] { onPathFinished(); }};
}

void Being::animateWalk(int firstFrame) {
    animate(walkFrameMilliseconds, firstFrame, firstFrame + walkFrames, true);
}

void Being::onPathStarted() {
    run(AlphaModifier::create(doorFadeSeconds, 0, 1));
    const int direction = walkDirections.front();
    // At y 200, a character setting out downwards gets 237 and is drawn in front, while one going
    // up gets 200 and stays behind.
    setZIndex(static_cast<int>(getY()) + (direction < UP_LEFT ? zInFrontOfDoor : 0));
    animateWalk(direction);
}

void Being::onPathWaypointStarted() {
    whereabouts = path[waypointIndex];
    // True as the last leg begins: with 5 panels, at index 3. Adding 2 to the index avoids
    // subtracting from an unsigned size, which would wrap for a path of one panel.
    if (waypointIndex + 2 == walkDirections.size())
        run(AlphaModifier::create(doorFadeSeconds, 1, 0));
    // onPathStarted has already set the frames and order for the first panel, and there is no
    // earlier direction to compare with.
    if (waypointIndex == 0)
        return;
    // The cycle is started anew only at a turn, so that on a straight road the legs don't jump
    // back to the first frame.
    if (walkDirections[waypointIndex] != walkDirections[waypointIndex - 1])
        animateWalk(walkDirections[waypointIndex]);
    setZIndex(static_cast<int>(getY()) + zOnRoad);
}

void Being::onPathWaypointFinished() {
    // Held at the last panel, so that the index stays valid for both path and walkDirections.
    waypointIndex = std::min(waypointIndex + 1, walkDirections.size() - 1);
}

void Being::onPathFinished() {
    // The waypoint callback records only where a leg starts, so the destination is noted here,
    // before the path is emptied.
    whereabouts = path.back();
    path.clear();
    stopAnimation();
}

bool Being::onAreaTouched(const TouchEvent& event) {
    // A ship that has sailed is transparent, and must stay so.
    const bool fadedOut = isVisible() && getNode()->getOpacity() == 0;
    if (!event.isUp() || event.getTime() > longestTapMilliseconds || fadedOut)
        return false;
    mainHud().attachBeing(shared(this), true);
    constexpr float pulseSeconds = 0.2f;
    // Size and opacity pulse together for 0.4 seconds and end at normal size and full opacity.
    run(sequence(scaleTo(pulseSeconds, 1.8f), scaleTo(pulseSeconds, 1)));
    run(sequence(fadeTo(pulseSeconds, 100), fadeTo(pulseSeconds, 255)));
    return true;
}

} // namespace creatures
