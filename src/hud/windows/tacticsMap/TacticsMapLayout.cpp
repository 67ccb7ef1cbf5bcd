// Who stands where.

#include "app/Shortcuts.h"
#include "creatures/Pirate.h"
#include "engine/Actions.h"
#include "hud/windows/tacticsMap/TacticsGridSquare.h"
#include "hud/windows/tacticsMap/TacticsMap.h"

#include <algorithm>
#include <ranges>

using namespace engine::actions;
using creatures::Pirate;

namespace hud {

namespace {

// Null when nobody in the team has that type id, which the callers take as nothing to do.
Shared<Pirate> findPirate(const BosunvaleActivity::Team& team, const std::string& id) {
    const auto found = std::ranges::find(team, id, &Pirate::getTypeId);
    return found == team.end() ? nullptr : *found;
}

void dressLike(Pirate& copy, const Pirate& source) {
    copy.initialize(source);
    copy.setCurrentTileIndex(source.getDefendTilePosition() + 1);
}

// The squares hold copies, so dragging moves these and not the team's own pirates. The type id is
// the link back: updatePirateItems() finds the source by it.
Shared<Pirate> copyPirate(const Pirate& source) {
    auto copy = make<Pirate>(source.getTypeId());
    copy->setVisible(true);
    copy->getNode()->setAnchor(TacticsGridSquare::PIRATE_FEET_ANCHOR);
    copy->setZIndex(2);
    dressLike(*copy, source);
    return copy;
}

// The slide ends exactly on the point, and each hop goes 4 down and 4 back up, so the fighter
// finishes there too. The durations add up to 0.25 + 0.1 + 2 * 0.2 = 0.75.
engine::ActionPtr createMovementAction(engine::Vec2 point) {
    const auto hop = sequence(moveBy(0.1f, {0, -4}), moveBy(0.1f, {0, 4}));
    return sequence(easeInOut(moveTo(0.25f, point), 5), delay(0.1f), repeat(hop, 2));
}

} // namespace

// Column 0 is the front on both sides, and higher columns lie further from the opponent: pirates
// extend towards smaller x, enemies towards larger x. For row 1, column 2 a pirate stands at (221
// - 26 - 72, 26 + 26) = (123, 52) and an enemy at (276 - 26 + 72, 38 + 26) = (322, 64).
engine::Vec2 TacticsMap::getTileCoord(int row, int column, bool isPirate) {
    constexpr engine::Vec2 rowStep{-26, 26};
    const engine::Vec2 front = isPirate ? engine::Vec2{221, 26} : engine::Vec2{276, 38};
    const engine::Vec2 columnStep{isPirate ? -36.f : 36.f, 0};
    return front + columnStep * float(column) + rowStep * float(row);
}

void TacticsMap::moveFighter(Sprite& fighter, engine::Vec2 point) {
    // A movement still under way would compete with the new one. If it is cut off in the middle of
    // a hop, the absolute moveTo makes up for the leftover offset.
    fighter.clearEntityModifiers();
    fighter.run(createMovementAction(point));
}

void TacticsMap::setupGrid() {
    for (int row = 0; row < rowCount; ++row)
        for (int column = 0; column < columnCount; ++column)
            grid[row][column] = make<TacticsGridSquare>(getTileCoord(row, column, true));
}

void TacticsMap::defaultLayoutPirates(const LayoutHint& hint) {
    const BosunvaleActivity::Team team = hub().getAliveMissionTeam();
    expect(!team.empty());
    // Whoever has no square sits the battle out.
    const auto place = [this](const Shared<Pirate>& pirate, std::size_t row, std::size_t column) {
        // The pirate is null when the hint names somebody outside the living team. The bounds
        // matter for a hint larger than the grid and for a team with more members than squares.
        if (pirate && row < rowCount && column < columnCount)
            grid[row][column]->attachPirate(copyPirate(*pirate));
    };
    // Without a hint the front column is filled first, then the one behind it. With three rows,
    // the fifth pirate (i = 4) gets row 1, column 1.
    if (hint.empty())
        for (std::size_t i = 0; i < team.size(); ++i)
            place(team[i], i % rowCount, i / rowCount);
    for (std::size_t row = 0; row < hint.size(); ++row)
        for (std::size_t column = 0; column < hint[row].size(); ++column)
            place(findPirate(team, hint[row][column]), row, column);
}

// Refreshes the copies where they stand, so the player's formation is kept. A copy whose source is
// no longer in the living team stays as it was.
void TacticsMap::updatePirateItems() {
    const BosunvaleActivity::Team team = hub().getAliveMissionTeam();
    for (const auto& square : std::views::join(grid))
        if (const auto& copy = square->getPirate())
            if (const auto source = findPirate(team, copy->getTypeId()))
                dressLike(*copy, *source);
}

bool TacticsMap::isTacticsGridRowEmpty(int row) const {
    return std::ranges::all_of(grid[row], &TacticsGridSquare::isFree);
}

// Deals the enemies in turn to the rows that hold pirates. With pirates in rows 0 and 2 and five
// enemies, row 0 gets the first, third and fifth, and row 2 the second and fourth.
void TacticsMap::layoutEnemies() {
    std::vector<int> occupiedRows;
    for (int row = 0; row < rowCount; ++row)
        if (!isTacticsGridRowEmpty(row))
            occupiedRows.push_back(row);
    // With no pirates on the grid the enemies line up in row 0; an empty list would make the
    // modulo below divide by zero.
    if (occupiedRows.empty())
        occupiedRows.push_back(0);

    auto& enemyRows = scenario->getEnemies();
    // The old rows are moved out first, because the loop fills the same container that it takes
    // the enemies from.
    const auto before = std::exchange(enemyRows, {});
    std::size_t dealt = 0;
    for (const auto& enemy : std::views::join(before)) {
        const int row = occupiedRows[dealt++ % occupiedRows.size()];
        // The row's size before the push is the newcomer's column, so the coordinate has to be
        // worked out first.
        moveFighter(*enemy, getTileCoord(row, int(enemyRows[row].size()), false));
        enemyRows[row].push_back(enemy);
    }
}

// True if enemies face a row without pirates, or if a row with pirates has no enemy while another
// row has two or more. Without such a spare a new deal could not help: two enemies against three
// occupied rows leave one row unopposed either way.
bool TacticsMap::enemiesNeedRearranging() const {
    const auto& enemyRows = scenario->getEnemies();
    const bool enemyToSpare = std::ranges::any_of(enemyRows, [](const auto& row) { return row.size() >= 2; });
    for (int row = 0; row < rowCount; ++row) {
        const bool hasEnemies = !enemyRows[row].empty();
        if (isTacticsGridRowEmpty(row) ? hasEnemies : !hasEnemies && enemyToSpare)
            return true;
    }
    return false;
}

} // namespace hud
