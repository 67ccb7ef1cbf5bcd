// The HUD's state, the pause, what the bars show, and the hooks into stash, events, build menu and team.
#include "hud/MainHUD.h"

#include "GameScene.h"
#include "Shortcuts.h"
#include "controller/RoundTimer.h"
#include "creatures/Pirate.h"
#include "creatures/Ship.h"
#include "engine/Actions.h"
#include "event/Event.h"
#include "hud/DetailBar.h"
#include "hud/InfoMessage.h"
#include "hud/QuestProgressBar.h"
#include "hud/windows/BuildMenu.h"
#include "hud/windows/EventSelectionWindow.h"
#include "hud/windows/InventoryWindow.h"
#include "pools/ItemPool.h"
#include "structures/Plant.h"
#include "structures/building/House.h"

namespace hud {
namespace {

constexpr std::uint8_t pauseOpacity = 127;
constexpr std::uint8_t battleEndOpacity = 178;
constexpr float overlayFadeSeconds = 0.1f;
constexpr Color debtColor{1, 0, 0};

} // namespace

Shared<Text> MainHUD::createText(float x, float y, const std::string& text) {
    return tinted(make<Text>(x, y, normalFont(), text, 13), colors::black);
}

Shared<Text> MainHUD::createBoldText(float x, float y, const std::string& text) {
    return tinted(make<Text>(x, y, boldFont(), text, 13), colors::black);
}

void MainHUD::detach() {
    if (std::exchange(attached, false))
        detachChildren();
}

void MainHUD::activate() {
    setButtonsLive(true);
}

void MainHUD::deactivate() {
    setButtonsLive(false);
}

void MainHUD::setButtonsLive(bool live) {
    menuEnabled = live;
    saveButton->setVisible(live);
    menuButton->setVisible(live);
    saveButtonDisabled->setVisible(!live);
    menuButtonDisabled->setVisible(!live);
}

void MainHUD::fadeOverlayTo(std::uint8_t opacity) {
    darkOverlay->clearEntityModifiers();
    darkOverlay->run(engine::actions::fadeTo(overlayFadeSeconds, opacity));
}

void MainHUD::setGameOnPause() {
    fadeOverlayTo(pauseOpacity);
    island().pauseScene();
    if (questProgressBar)
        questProgressBar->pause();
}

void MainHUD::resumeGameFromPause() {
    fadeOverlayTo(0);
    island().resumeScene();
}

void MainHUD::setSomethingAttached(bool value) {
    detachDetailBar();
    somethingAttached = value;
    if (const auto& calendar = island().getRoundTimer())
        calendar->setOnPause(value);
}

void MainHUD::showBattleEndScreen(bool won) {
    fadeOverlayTo(battleEndOpacity);
    (won ? victoryText : defeatText)->setVisible(true);
}

void MainHUD::addMessage(const std::string& text) {
    infoMessage->addMessage(text);
}

void MainHUD::updateGameTime(int year, int month, int week) {
    yearText->setText(toTwoDigits(year));
    monthText->setText(toTwoDigits(month));
    weekText->setText(toTwoDigits(week));
}

void MainHUD::updateMoneyDirectly(int value) {
    money = value;
    showMoney(toDecimalString(value), value < 0);
}

void MainHUD::updateMoney(int target) {
    if (std::exchange(money, target) != target)
        changeMoneyDisplayTo(target);
}

void MainHUD::changeMoneyDisplayTo(int value) {
    showMoney(toString(value), value < 0);
}

void MainHUD::showMoney(const std::string& digits, bool inDebt) {
    moneyText->setText(digits);
    moneyText->setColor(inDebt ? debtColor : colors::black);
}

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
        if (as<structures::building::House>(building) && !visitors.empty())
            detailBar->attachPirate(visitors.front());
        else
            detailBar->attachBuilding(building);
    }
}

void MainHUD::refresh(const Shared<creatures::Being>& being) {
    detailBar->refresh(as<creatures::Pirate>(being));
}

void MainHUD::detachDetailBar() {
    detailBar->slideAway();
}

void MainHUD::addInventoryItem(const std::string& itemId, int count) {
    const objects::Item::ITEM_TYPE type = pools::ItemPool::getItemType(itemId);
    if (type != objects::Item::NO_TYPE)
        inventoryWindows[type]->addQuantity(itemId, count);
}

void MainHUD::addEventById(int id) {
    eventSelectionWindow->addEvent(id);
}

void MainHUD::addEvent(const Shared<Saveable>& object) {
    if (const auto islandEvent = as<event::Event>(object))
        eventSelectionWindow->addEvent(islandEvent);
}

std::vector<Shared<event::Event>> MainHUD::getActiveEvents() const {
    return eventSelectionWindow->getEvents();
}

void MainHUD::enableBuilding(const std::string& id) {
    buildMenu->enableBuildMenuElement(id);
}

void MainHUD::enableAllBuildings() {
    buildMenu->enableAllBuildings();
}

void MainHUD::teamUp(const Shared<creatures::Pirate>& pirate) {
    if (!hub().isInBattle())
        hub().addPirateToMissionTeam(pirate);
}

void MainHUD::clearTeam() {
    hub().getMissionTeam().clear();
}

} // namespace hud
