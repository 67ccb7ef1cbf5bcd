// Lifting, dragging and dropping a pirate.

#include "app/Shortcuts.h"
#include "balloon/TipBalloonManager.h"
#include "creatures/Pirate.h"
#include "hud/MainHUD.h"
#include "hud/windows/tacticsMap/TacticsGridSquare.h"
#include "hud/windows/tacticsMap/TacticsMap.h"
#include "hud/windows/tacticsMap/TacticsPirateMover.h"

#include <ranges>

namespace hud {

bool TacticsMap::onAreaTouched(const TouchEvent& event) {
    // A pirate lifted now would miss the battle.
    if (sliding)
        return true;
    startTimeout();
    // An event that is neither down nor move counts as up, so a carried pirate is put down however
    // the touch ends.
    if (event.isDown())
        onActionDown(event);
    else if (event.isMove())
        onActionMove(event);
    else
        onActionUp(event);
    return UIWindow::onAreaTouched(event);
}

void TacticsMap::onActionDown(const TouchEvent& event) {
    // A pirate still in hand goes back to a square first; otherwise the next lift would overwrite
    // the mover and lose him.
    dropPirate();
    touchDownPoint = event.getPoint();
    for (const auto& square : std::views::join(grid))
        if (!square->isFree() && square->isUnder(event)) {
            liftPirate(square, touchDownPoint - map->getPosition());
            return;
        }
}

void TacticsMap::onActionMove(const TouchEvent& event) {
    constexpr engine::Rect dragArea{20, 20, 440, 280};
    // Leaving the area ends the drag like a release, and later moves of the same touch find no
    // mover.
    if (!dragArea.contains(event.getPoint()))
        onActionUp(event);
    else if (mover)
        mover->dragTo(event.getPoint() - map->getPosition());
}

void TacticsMap::onActionUp(const TouchEvent& event) {
    // Measured before dropPirate() destroys the mover. A shift of (3, 3) is about 4.2 long and
    // counts as a tap; (3, 4) is exactly 5 and does not.
    constexpr float tapDistance = 5;
    if (!mover)
        mainHud().detachDetailBar();
    else if ((event.getPoint() - touchDownPoint).length() < tapDistance)
        mainHud().attachBeing(mover->getPirate(), false);
    dropPirate();
}

void TacticsMap::liftPirate(const Shared<TacticsGridSquare>& square, engine::Vec2 touchOnMap) {
    TipBalloonManager::s_instance->clearTips();
    // He must be off his square before getPlaceableSquares() runs, which then counts that square
    // as free.
    const auto pirate = square->removePirate();
    pirate->clearEntityModifiers();
    const auto placeable = getPlaceableSquares();
    mover = std::make_shared<TacticsPirateMover>(pirate, placeable, square, touchOnMap);
    map->attachChild(mover);
    for (const auto& target : placeable)
        target->setPlaceable(true);
}

// Each row offers its squares from column 0 up to the first free one that follows an occupied one,
// so a drop cannot land beyond a gap. With pirates in columns 0 and 1, lifting the second leaves 0
// and 1 on offer. Column 0 is included even in an empty row.
std::vector<Shared<TacticsGridSquare>> TacticsMap::getPlaceableSquares() const {
    std::vector<Shared<TacticsGridSquare>> squares;
    for (const Row& row : grid)
        for (int column = 0; column < columnCount; ++column) {
            if (column > 0 && row[column - 1]->isFree() && row[column]->isFree())
                break;
            squares.push_back(row[column]);
        }
    return squares;
}

void TacticsMap::dropPirate() {
    if (!mover)
        return;
    for (const auto& square : std::views::join(grid))
        square->setPlaceable(false);
    mover->removeFromParent();
    mover->attachPirateToNearestSquare();
    mover.reset();
    fillEmptyPirateGaps();
    if (enemiesNeedRearranging())
        layoutEnemies();
}

// One pass from the front shifts each pirate by at most one column: free, A, B becomes A, B, free.
// That is enough after a drag, which vacates at most one square, but it would not close two free
// squares in a row.
void TacticsMap::fillEmptyPirateGaps() {
    for (const Row& row : grid)
        for (int column = 1; column < columnCount; ++column)
            if (row[column - 1]->isFree() && !row[column]->isFree())
                row[column - 1]->attachPirate(row[column]->removePirate());
}

} // namespace hud
