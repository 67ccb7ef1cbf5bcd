/*
 * Sends a sprite on a one-second curved flight from the plant to the building, brightening for the
 * first half and fading for the second, after which it detaches itself.
 */
#include "structures/PlantBonus.h"

#include "engine/Actions.h"

using namespace engine::actions;

namespace structures {

namespace {

constexpr float flightSeconds = 1;
constexpr engine::Vec2 lift{0, -20};
constexpr int aboveEverything = 1500;
constexpr float startAlpha = 0.3f;
constexpr std::uint8_t endOpacity = 80;

} // namespace

PlantBonus::PlantBonus(const Sprite& plant, const Sprite& building) : Sprite(0, 0, picture("plant_bonus.png")) {
    const engine::Vec2 from = plant.getPosition();
    const engine::Vec2 to = building.getPosition();
    setPosition(from + lift);
    setZIndex(aboveEverything);
    setAlpha(startAlpha);
    run(sequence(fadeTo(flightSeconds / 2, 255), fadeTo(flightSeconds / 2, endOpacity)));
    // A plant at y 100 and a building at y 200 give a start at 80, control points at 60 and 180,
    // and an end at 200.
    run(sequence(bezierTo(flightSeconds, from + lift * 2, to + lift, to), call([this] { detachSelf(); })));
}

} // namespace structures
