// The build menu's touches: choosing a piece, placing it, deleting one, and the refund.
#include "hud/windows/BuildMenu.h"

#include "app/Shortcuts.h"
#include "engine/Actions.h"
#include "engine/Platform.h"
#include "factories/PanelFactory.h"
#include "hud/FlyingAmount.h"
#include "hud/MainHUD.h"
#include "island/GameScene.h"
#include "structures/Building.h"
#include "structures/Road.h"
#include "structures/TemporaryDelete.h"

using namespace engine::actions;

namespace hud::windows {
namespace {

using structures::Panel;

// Played when a tab, the delete button or an unlocked entry is tapped; the close button and a
// placed piece have sounds of their own.
constexpr const char* tapSound = "R::id::fxButton2";
// Inclusive: a release at 249 still counts as a tap on the catalogue, one at 250 does nothing
// there. Taps of the cursor have no such limit.
constexpr long longestTapMilliseconds = 249;
/// A touch that ends this far from its start, along either axis, was a drag.
constexpr float dragDistance = 8;

// Gives the map point where a new cursor starts, so that it appears in the part of the island
// being looked at.
util::Point mapPointUnderScreenCenter() {
    return island().convertScreenToMap(screenCenter);
}

/// Empty when the point is off the grid.
Shared<Panel> findCellAt(const util::Point& point) {
    // Cells may be null and are then skipped; the first one that contains the point wins.
    for (const auto& row : island().getGrid())
        for (const Shared<Panel>& cell : row)
            if (cell && cell->contains(point.getX(), point.getY()))
                return cell;
    return {};
}

// Only TREES gets the message about decorations; any other kind, STRUCTURES included, gets the one
// about buildings.
void refuseForMaxCount(BuildMenu::Page kind) {
    mainHud().addMessage(
        localized(kind == BuildMenu::TREES ? "bottleMessageMaxDecorationsCount" : "bottleMessageMaxBuildingCount"));
}

} // namespace

bool BuildMenu::onAreaTouched(const TouchEvent& event) {
    if (event.isDown())
        onTouchDown(event);
    else if (event.isUp())
        onTouchUp(event);
    else
        handledCell.reset();
    // False only for a move while the catalogue is shown. With a cursor out, moves return true as
    // well, and they have just freed the handled cell above.
    return !event.isMove() || !shown;
}

void BuildMenu::onTouchDown(const TouchEvent& event) {
    // A pinch in which one finger rests must not pass for a tap of that finger.
    touchDownPoint = event.getPointerCount() == 1 ? std::optional(event.getPoint()) : std::nullopt;
    const auto press = [&](Control& control) {
        const bool hit = control.sprite->isUnder(event);
        control.pressed |= hit;
        return hit;
    };
    // The chain stops at its first hit, so one touch marks at most one control as pressed. Any hit
    // also lets the cursor take another tap on the cell it handled last.
    if (std::ranges::any_of(pages, press, &CataloguePage::tab) || deleteButton->isUnder(event) || press(closeButton))
        handledCell.reset();
}

// Tabs and the close button are tested first, as they work both over the catalogue and over a
// cursor. What is left goes to the cursor or the catalogue, depending on which is out.
void BuildMenu::onTouchUp(const TouchEvent& event) {
    const auto isReleased = [&](const Control& control) { return control.pressed && control.sprite->isUnder(event); };
    if (const auto tab = std::ranges::find_if(pages, isReleased, &CataloguePage::tab); tab != pages.end()) {
        playSound(tapSound);
        // The tabs stand in the array in the order of Page, so the third one, at offset 2, gives
        // STRUCTURES.
        switchToPage(static_cast<Page>(tab - pages.begin()));
    } else if (isReleased(closeButton)) {
        playSound("R::id::fxButton1");
        detachBuildMenu();
    } else if (!shown) {
        onCursorTap(event);
    } else if (event.getTime() <= longestTapMilliseconds) {
        onCatalogueTap(event);
    }
    // Cleared last, because onCursorTap still reads it above. A further release without a new
    // touch down then places nothing.
    touchDownPoint.reset();
}

void BuildMenu::onCatalogueTap(const TouchEvent& event) {
    if (page == STRUCTURES && deleteButton->isUnder(event)) {
        playSound(tapSound);
        switchToDelete();
        return;
    }

    const Shared<Panel> entry = findEntryUnder(event);
    if (!entry || !entry->isEnabled())
        return;
    playSound(tapSound);
    // The first tap on an entry selects it and a second one chooses it. An entry that costs more
    // than the money is merely selected again: at a price of 150 with 100 in hand, no number of
    // taps puts out a cursor.
    if (entry->getId() != selectedId || entry->getPrice() > mainHud().getMoney())
        selectBuilding(entry);
    else if (page == STRUCTURES)
        chooseStructure(selectedId);
    else if (page == TREES)
        choosePlant(selectedId);
    else
        chooseBuilding(selectedId);
}

Shared<Panel> BuildMenu::findEntryUnder(const TouchEvent& event) const {
    // All previews lie on the same spot, and only the selected one is visible.
    for (const Shared<Panel>& entry : pages[page].entries)
        if (entry->getIcon()->isUnder(event) || (entry->isVisible() && entry->isUnder(event)))
            return entry;
    return {};
}

void BuildMenu::choose(const std::string& id, Page kind) {
    if (!canBuildType(id)) {
        refuseForMaxCount(kind);
        return;
    }
    hideCatalogue();
    activateTemporaryBuilding(id, mapPointUnderScreenCenter());
    // From here on page tells placePiece how to build and which refusal to show. A piece chosen on
    // BUILDINGS_2 is therefore placed under BUILDINGS.
    page = kind;
}

void BuildMenu::switchToDelete() {
    unhighlightAllButtons();
    hideCatalogue();
    activateTemporaryDelete(mapPointUnderScreenCenter());
}

void BuildMenu::activateTemporaryBuilding(const std::string& id, const util::Point& mapPoint) {
    const auto cursor = make<structures::TemporaryBuilding>();
    cursor->setBuilding(factories::PanelFactory::s_instance->createBuilding(mapPoint, id));
    // Tells onCursorTap whether a tap places or deletes, so it must be set for each new cursor.
    deleting = false;
    activateCursor(cursor, mapPoint);
}

void BuildMenu::activateTemporaryDelete(const util::Point& mapPoint) {
    deleting = true;
    activateCursor(make<structures::TemporaryDelete>(), mapPoint);
}

// Both kinds of cursor start here. The old cursor is deactivated before the new one is stored, so
// that there is one at most. The handled cell is forgotten, since the new cursor may start on the
// very cell the old one handled last. If no cell lies at the map point, the cursor is left where
// it was made.
void BuildMenu::activateCursor(const Shared<structures::TemporaryBuilding>& cursor, const util::Point& mapPoint) {
    deactivateTemporaryBuilding();
    setTemporaryBuilding(cursor);
    handledCell.reset();
    island().setTemporaryBuildingActive(true);
    if (const Shared<Panel> cell = findCellAt(mapPoint))
        cursor->setTemporaryPanelPosition(*cell);
}

void BuildMenu::deactivateTemporaryBuilding() {
    // The member is emptied before the cursor is deactivated, so getTemporaryBuilding already
    // returns nothing during that call. Without a cursor nothing happens.
    if (const auto cursor = std::exchange(temporaryBuilding, {}))
        cursor->deactivate();
}

void BuildMenu::onCursorTap(const TouchEvent& event) {
    // An empty handledCell equals no index, so after a reset the cursor takes a tap on any cell.
    if (!touchDownPoint || !temporaryBuilding || handledCell == temporaryBuilding->getGridIndex())
        return;
    const engine::Vec2 movement = *touchDownPoint - event.getPoint();
    // The larger of the two distances counts: 7 across and 5 down is still a tap, 8 across and 0
    // down is a drag.
    if (std::max(std::abs(movement.x), std::abs(movement.y)) >= dragDistance)
        return;
    // Noted before acting, because placePiece may clear it again when the tap missed the piece.
    handledCell = temporaryBuilding->getGridIndex();
    if (deleting)
        deletePiece();
    else
        placePiece(event.getPoint());
}

void BuildMenu::placePiece(engine::Vec2 screenPoint) {
    const std::string id = temporaryBuilding->getId();
    // A piece can be refused for its number or for its spot; canBuildType tells which, so that the
    // message fits.
    if (!temporaryBuilding->isBuildable()) {
        if (canBuildType(id))
            mainHud().addMessage(localized("bottleMessageCantBuildHere"));
        else
            refuseForMaxCount(page);
        return;
    }

    const util::Point mapPoint = island().convertScreenToMap(screenPoint);
    // The tap must land on the piece itself. One beside it builds nothing and frees the cell, so
    // the next tap on the piece is not swallowed.
    if (!temporaryBuilding->contains(mapPoint.getX(), mapPoint.getY())) {
        handledCell.reset();
        return;
    }

    const util::GridIndex cell = temporaryBuilding->getGridIndex();
    bool built = false;
    const char* sound = "R::id::fxBuildHouse2";
    // The road is known by its id and tested before the page, since it needs its own call whatever
    // page it was chosen from.
    if (id == structures::Road::typeId) {
        sound = "R::id::fxBuildHouse1";
        built = island().addRoadOnGridIndex(cell);
    } else if (page == TREES) {
        sound = "R::id::fxBuildTree1";
        built = island().addPlantOnGridIndex(cell, id, true);
    } else {
        built = island().addBuildingOnGridIndex(cell, id, true);
    }
    // Only what stands is heard and paid for.
    if (!built) {
        mainHud().addMessage(localized("bottleMessageCantBuildHere"));
        return;
    }
    playSound(sound);

    const int price = temporaryBuilding->getBuilding()->getPrice();
    island().addMoney(-price);
    // Compared after paying: if a piece for 100 leaves 50, the menu returns to its catalogue; if
    // it leaves 100 or more, the cursor stays out for another piece.
    if (mainHud().getMoney() < price)
        switchToPage(id == structures::Road::typeId ? BUILDINGS : page);
}

void BuildMenu::deletePiece() {
    // Roads and decorations refund nothing.
    const auto building = as<structures::Building>(island().findPanelAt(temporaryBuilding->getGridIndex()));
    // Read before doBuild, while the building can still be found in its cell. If doBuild fails,
    // nothing is refunded.
    const int refund = building ? building->getPrice() : 0;
    if (temporaryBuilding->doBuild()) {
        engine::log("Refunded %d due to building deletion", refund);
        refundMoneyOnDeletion(refund);
    }
}

void BuildMenu::refundMoneyOnDeletion(int amount) {
    if (amount == 0)
        return;
    expect(amount > 0);
    flyAmountToMoney(amount);
    // Every refund waits equally long, so the calls come in the order of the queue: after
    // deletions worth 50 and then 80, the first call pays 50 and the second 80.
    refundsInFlight.push_back(amount);
    run(sequence(delay(amountFlightSeconds), call([this] { payOldestRefund(); })));
}

// The queue must not be empty here, as front has no meaning on an empty deque.
void BuildMenu::payOldestRefund() {
    const int amount = refundsInFlight.front();
    refundsInFlight.pop_front();
    island().addMoney(amount);
}

} // namespace hud::windows
