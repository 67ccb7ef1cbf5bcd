/*
 * Moves a lifted pirate with the touch and settles which square he would take. The constructor
 * notes where he was grabbed and makes the first dragTo(), and every later dragTo() moves the node
 * and the pirate, updates the swap and places the marker. draw() reads the wedge's tip back from
 * the marker, so the two agree. attachPirateToNearestSquare() ends the drag and relies on the last
 * dragTo() having vacated the nearest square.
 */
#include "hud/windows/tacticsMap/TacticsPirateMover.h"

#include "creatures/Pirate.h"
#include "engine/Canvas.h"
#include "hud/windows/tacticsMap/TacticsGridSquare.h"

#include <algorithm>

using engine::Vec2;

namespace {

constexpr Vec2 feet = TacticsGridSquare::TACTICS_SQUARE_CENTER;
constexpr Color wedgeColor{1, 0.5f, 0.5f};

/// The wedge's blunt end grows with its length, up to a limit.
float wedgeWidth(Vec2 reach) {
    constexpr float fullWidth = 10;
    constexpr float fullLength = 35;
    return flerp(0, fullWidth, reach.length() / fullLength);
}

} // namespace

// The grab offset is taken from the member origin, since the parameter has been moved from by
// then; the member must therefore stay declared before grabOffset. With this offset the first
// dragTo() puts the node exactly on the origin instead of jumping to the finger.
TacticsPirateMover::TacticsPirateMover(Shared<creatures::Pirate> pirate, Squares placeable,
                                       Shared<TacticsGridSquare> origin, Vec2 touch)
    : pirate(std::move(pirate)), placeable(std::move(placeable)), origin(std::move(origin)),
      marker(make<Sprite>(feet.x, feet.y, picture("destinationMarker.png"))),
      grabOffset(touch - this->origin->getPosition()) {
    marker->setAntialiased(true);
    marker->setColor(wedgeColor);
    marker->setAnchor(0.5f, 0.5f);
    addChild(marker->getNode());
    dragTo(touch);
}

// Dereferences the result without a check, which is why the list may not be empty. On a tie the
// earlier square wins.
const Shared<TacticsGridSquare>& TacticsPirateMover::getNearestSquare() const {
    return *std::ranges::min_element(
        placeable, {}, [this](const auto& square) { return (square->getPosition() - getPosition()).lengthSquared(); });
}

void TacticsPirateMover::dragTo(Vec2 touch) {
    setPosition(touch - grabOffset);
    pirate->getNode()->setPosition(getPosition() + feet);

    const Shared<TacticsGridSquare>& nearest = getNearestSquare();
    // The origin has room for one pirate, so the previous swap is undone before the next. Carrying
    // A from square 1 over B on 2 puts B on 1; going on to C on 3 sends B back to 2 and puts C on
    // 1. Back over the origin, B returns and no new swap follows.
    if (displaced && displaced != nearest)
        std::exchange(displaced, {})->attachPirate(origin->removePirate());
    if (!nearest->isFree()) {
        origin->attachPirate(nearest->removePirate());
        displaced = nearest;
    }

    const Vec2 reach = nearest->getPosition() - getPosition();
    marker->setPosition(feet + reach);
    marker->setSize(wedgeWidth(reach), wedgeWidth(reach));
}

void TacticsPirateMover::attachPirateToNearestSquare() {
    getNearestSquare()->attachPirate(pirate);
}

void TacticsPirateMover::draw(engine::Canvas& canvas, const engine::Transform& toScene) {
    const Vec2 target = marker->getPosition();
    const Vec2 reach = target - feet;
    // With no length there is no direction, and the division below would be by zero.
    if (reach.length() == 0)
        return;
    // A vector at right angles to the reach, half the blunt end long. A reach of (0, 35) is 10
    // wide there, which gives (5, 0).
    const Vec2 aside = Vec2{reach.y, -reach.x} * (wedgeWidth(reach) / 2 / reach.length());
    const Vec2 corners[] = {toScene.apply(feet), toScene.apply(target + aside), toScene.apply(target - aside)};
    canvas.fillPolygon(corners, wedgeColor, 255);
}
