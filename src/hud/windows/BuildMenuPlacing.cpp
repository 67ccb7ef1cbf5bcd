// The build menu's touches: choosing a piece, placing it, deleting one, and the refund.
#include "hud/windows/BuildMenu.h"

#include "GameScene.h"
#include "Shortcuts.h"
#include "engine/Actions.h"
#include "engine/Platform.h"
#include "factories/PanelFactory.h"
#include "hud/MainHUD.h"
#include "structures/Building.h"
#include "structures/Road.h"
#include "structures/TemporaryDelete.h"

using namespace engine::actions;

namespace hud::windows {
namespace {

using structures::Panel;

constexpr const char* tapSound = "R::id::fxButton2";
constexpr long longestTapMilliseconds = 249;
/// A touch that ends this far from its start, along either axis, was a drag.
constexpr float dragDistance = 8;
constexpr float refundFlightSeconds = 0.6f;

util::Point mapPointUnderScreenCenter() {
    return island().convertScreenToMap(screenCenter);
}

/// Empty when the point is off the grid.
Shared<Panel> findCellAt(const util::Point& point) {
    for (const auto& row : island().getGrid())
        for (const Shared<Panel>& cell : row)
            if (cell && cell->contains(point.getX(), point.getY()))
                return cell;
    return {};
}

/// A large number that shrinks as it flies to the money display, and is gone when it lands.
void showFlyingNumber(int amount) {
    const auto number = tinted(
        mainHud().add<Text>(200, 150, pools::Fonts::boldFile, toString(amount), 12, HAlign::Center, VAlign::Center),
        colors::black);
    number->setAlpha(0);
    number->getNode()->setScale(number->getNode()->getScale() * 10);
    const engine::Vec2 moneyDisplay{visibleArea().right() - 23, visibleArea().y + 12};
    number->run(sequence(together(fadeTo(0.3f, 200), scaleTo(0.3f, {0.5f, -0.5f}),
                                  easeOut(moveTo(refundFlightSeconds, moneyDisplay), 1),
                                  sequence(delay(0.4f), fadeTo(0.2f, 0))),
                         call([landed = number.get()] { landed->detachSelf(); })));
}

} // namespace

bool BuildMenu::onAreaTouched(const TouchEvent& event) {
    if (event.isDown())
        onTouchDown(event);
    else if (event.isUp())
        onTouchUp(event);
    else if (placingPressed)
        placementHandled = false;
    return !event.isMove() || placingPressed;
}

void BuildMenu::onTouchDown(const TouchEvent& event) {
    touchDownPoint = event.getPoint();
    const auto press = [&](Control& control) {
        const bool hit = control.sprite->isUnder(event);
        control.pressed |= hit;
        return hit;
    };
    if (std::ranges::any_of(pages, press, &CataloguePage::tab) || deleteButton->isUnder(event) || press(closeButton))
        placementHandled = false;
    else if (!shown)
        placingPressed = true;
}

void BuildMenu::onTouchUp(const TouchEvent& event) {
    const auto isReleased = [&](const Control& control) { return control.pressed && control.sprite->isUnder(event); };
    if (const auto tab = std::ranges::find_if(pages, isReleased, &CataloguePage::tab); tab != pages.end()) {
        playSound(tapSound);
        switchToPage(static_cast<Page>(tab - pages.begin()));
    } else if (isReleased(closeButton)) {
        playSound("R::id::fxButton1");
        detachBuildMenu();
    } else if (!shown) {
        onCursorTap(event);
    } else if (event.getTime() <= longestTapMilliseconds) {
        onCatalogueTap(event);
    }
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
    if (entry->getId() == selectedId && entry->getPrice() <= mainHud().getMoney())
        choose(selectedId);
    else
        selectBuilding(entry);
}

Shared<Panel> BuildMenu::findEntryUnder(const TouchEvent& event) const {
    // All previews lie on the same spot, and only the selected one is visible.
    for (const Shared<Panel>& entry : pages[page].entries)
        if (entry->getIcon()->isUnder(event) || (entry->isVisible() && entry->isUnder(event)))
            return entry;
    return {};
}

void BuildMenu::choose(const std::string& id) {
    if (!canBuildType(id)) {
        refuseForMaxCount();
        return;
    }
    const auto cursor = make<structures::TemporaryBuilding>();
    cursor->setBuilding(factories::PanelFactory::s_instance->createBuilding(mapPointUnderScreenCenter(), id));
    deleting = false;
    activateCursor(cursor);
}

void BuildMenu::switchToDelete() {
    unhighlightAllButtons();
    deleting = true;
    activateCursor(make<structures::TemporaryDelete>());
}

void BuildMenu::activateCursor(const Shared<structures::TemporaryBuilding>& cursor) {
    hideCatalogue();
    deactivateTemporaryBuilding();
    temporaryBuilding = cursor;
    placementHandled = false;
    island().setTemporaryBuildingActive(true);
    if (const Shared<Panel> cell = findCellAt(mapPointUnderScreenCenter())) {
        cursor->setGridIndex(cell->getIndex());
        cursor->setCenter(cell->getCenter());
    }
}

void BuildMenu::deactivateTemporaryBuilding() {
    if (const auto cursor = std::exchange(temporaryBuilding, {}))
        cursor->deactivate();
}

void BuildMenu::refuseForMaxCount() const {
    mainHud().addMessage(
        localized(page == TREES ? "bottleMessageMaxDecorationsCount" : "bottleMessageMaxBuildingCount"));
}

void BuildMenu::onCursorTap(const TouchEvent& event) {
    const engine::Vec2 movement = touchDownPoint - event.getPoint();
    if (placementHandled || !placingPressed || std::max(std::abs(movement.x), std::abs(movement.y)) >= dragDistance)
        return;
    placementHandled = true;
    if (deleting)
        deletePiece();
    else
        placePiece(event.getPoint());
}

void BuildMenu::placePiece(engine::Vec2 screenPoint) {
    const std::string id = temporaryBuilding->getId();
    if (!temporaryBuilding->isBuildable()) {
        if (canBuildType(id))
            mainHud().addMessage(localized("bottleMessageCantBuildHere"));
        else
            refuseForMaxCount();
        return;
    }

    const util::Point mapPoint = island().convertScreenToMap(screenPoint);
    if (!temporaryBuilding->contains(mapPoint.getX(), mapPoint.getY())) {
        if (page == BUILDINGS || page == BUILDINGS_2)
            placementHandled = false;
        return;
    }

    const util::GridIndex cell = temporaryBuilding->getGridIndex();
    if (id == structures::Road::typeId) {
        playSound("R::id::fxBuildHouse1");
        island().addRoadOnGridIndex(cell);
    } else if (page == TREES) {
        playSound("R::id::fxBuildTree1");
        island().addPlantOnGridIndex(cell, id, true);
    } else {
        playSound("R::id::fxBuildHouse2");
        island().addBuildingOnGridIndex(cell, id, true);
    }

    const int price = temporaryBuilding->getBuilding()->getPrice();
    island().addMoney(-price);
    if (mainHud().getMoney() < price)
        switchToPage(id == structures::Road::typeId || page == BUILDINGS_2 ? BUILDINGS : page);
}

void BuildMenu::deletePiece() {
    // Roads and decorations refund nothing.
    const auto building = as<structures::Building>(island().findPanelAt(temporaryBuilding->getGridIndex()));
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
    showFlyingNumber(amount);
    refundsInFlight.push_back(amount);
    run(sequence(delay(refundFlightSeconds), call([this] { payOldestRefund(); })));
}

void BuildMenu::payOldestRefund() {
    const int amount = refundsInFlight.front();
    refundsInFlight.pop_front();
    island().addMoney(amount);
}

} // namespace hud::windows
