// What the bars show: bottle messages, the date, the gold, and the details of what was tapped.
#include "hud/MainHUD.h"

#include "app/Shortcuts.h"
#include "creatures/Pirate.h"
#include "creatures/Ship.h"
#include "hud/DetailBar.h"
#include "hud/InfoMessage.h"
#include "island/GameScene.h"
#include "structures/Plant.h"
#include "structures/building/House.h"

namespace hud {

Shared<Text> MainHUD::createText(float x, float y, const std::string& text) {
    return tinted(make<Text>(x, y, normalFont(), text, 13), colors::black);
}

Shared<Text> MainHUD::createBoldText(float x, float y, const std::string& text) {
    return tinted(make<Text>(x, y, boldFont(), text, 13), colors::black);
}

void MainHUD::addMessage(const std::string& text) {
    infoMessage->addMessage(text);
}

void MainHUD::updateGameTime(int year, int month, int week) {
    yearText->setText(toTwoDigits(year));
    monthText->setText(toTwoDigits(month));
    weekText->setText(toTwoDigits(week));
}

// Writes the text even if the value equals the stored one, so a newly made label, which starts as
// "0", can be filled from money.
void MainHUD::updateMoneyDirectly(int value) {
    money = value;
    showMoney(toDecimalString(value), value < 0);
}

// The exchange stores the target and hands back the old value, so the text is redrawn on a change
// and left alone otherwise: going from 50 to 50 does nothing, going from 50 to -20 redraws in the
// debt colour.
void MainHUD::updateMoney(int target) {
    if (std::exchange(money, target) != target)
        changeMoneyDisplayTo(target);
}

void MainHUD::changeMoneyDisplayTo(int value) {
    showMoney(toString(value), value < 0);
}

// Zero is not a debt: both callers pass value < 0.
void MainHUD::showMoney(const std::string& digits, bool inDebt) {
    moneyText->setText(digits);
    moneyText->setColor(inDebt ? colors::tooDear : colors::black);
}

// Following comes first and works for a being of whatever kind; one that is neither pirate nor
// ship leaves the detail bar as it was.
void MainHUD::attachBeing(const Shared<creatures::Being>& being, bool followIt) {
    if (followIt)
        island().follow(being);
    if (const auto pirate = as<creatures::Pirate>(being))
        detailBar->attachPirate(pirate);
    else if (const auto ship = as<creatures::Ship>(being))
        detailBar->attachShip(ship);
}

void MainHUD::attachStructure(const Shared<structures::Panel>& panel) {
    if (const auto plant = as<structures::Plant>(panel)) {
        detailBar->attachPlant(plant);
    } else if (const auto building = as<structures::Building>(panel)) {
        const auto& visitors = building->getPirateVisitors();
        // A house with visitors shows the first of them in its own place; an empty house, or a
        // building of another kind, shows itself.
        if (as<structures::building::House>(building) && !visitors.empty())
            detailBar->attachPirate(visitors.front());
        else
            detailBar->attachBuilding(building);
    }
}

// A being that is no pirate reaches the detail bar as an empty pointer.
void MainHUD::refresh(const Shared<creatures::Being>& being) {
    detailBar->refresh(as<creatures::Pirate>(being));
}

void MainHUD::detachDetailBar() {
    detailBar->slideAway();
}

} // namespace hud
