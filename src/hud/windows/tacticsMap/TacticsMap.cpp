// The window: showing it, and the ways out of it.

#include "hud/windows/tacticsMap/TacticsMap.h"

#include "adapter/entity/Text.h"
#include "app/Shortcuts.h"
#include "balloon/TipBalloonManager.h"
#include "creatures/Pirate.h"
#include "engine/Actions.h"
#include "hud/MainHUD.h"
#include "hud/windows/tacticsMap/TacticsGridSquare.h"

#include <ranges>

using namespace engine::actions;

namespace hud {

namespace {

/// In the order of the scenario types.
constexpr const char* sitePictures[] = {"battleFieldSeaBack.png", "battleFieldShipBack.png", "battleFieldLandBack.png"};
constexpr engine::Vec2 mapPosition{19, 70};
constexpr int aboveSiteZ = 1;
// The tag lets the timeout be stopped without touching the window's other actions.
constexpr int timeoutTag = 3;

} // namespace

TacticsMap::TacticsMap(Scene* scene) : UIWindow(0, 0, scene, sitePictures[quest::BattleScenario::SEA]) {
    const auto dimming = add<Sprite>(0, 0, designSize.width, designSize.height, picture("darkScene.png"));
    dimming->setAlpha(0.5f);
    // setBattle adds the site's picture later than these children. Without a higher z it would
    // cover the dimming, the map and the buttons.
    dimming->setZIndex(aboveSiteZ);
    map = addSprite(0, 0, "map.png");
    map->setZIndex(aboveSiteZ);
    equipmentButton = addMenuButton(97, "equipmentButton", [this] { onEquipmentButtonPress(); });
    startFightButton = addMenuButton(256, "startFightButton", [this] { slideAwayMap(); });
}

Shared<UIButton> TacticsMap::addMenuButton(float x, const std::string& labelKey, Callback callback) {
    const auto button = addButton(x, 210, "battleMenuButton.png", std::move(callback));
    button->setZIndex(aboveSiteZ);
    button->add<Text>(64, 19, boldFont(), localized(labelKey), engine::Size{100, 20}, HAlign::Center, VAlign::Center,
                      14);
    return button;
}

void TacticsMap::show(const Shared<quest::BattleScenario>& battle, const LayoutHint& hint) {
    UIWindow::show();
    startTimeout();
    // A given battle is laid out afresh, and a known one is kept with its formation. If there is
    // neither, an empty sea battle stands in, so that the scenario is set for everything below.
    if (battle)
        setBattle(battle, hint);
    else if (scenario)
        updatePirateItems();
    else
        setBattle(make<quest::BattleScenario>(quest::BattleScenario::SEA, std::vector<Shared<creatures::Warrior>>()),
                  hint);

    // From here on, this undoes what slideAwayMap left behind: the flag, the shifted map and the
    // disabled buttons.
    sliding = false;
    map->setPosition(mapPosition);
    equipmentButton->enable();
    startFightButton->enable();
    // close has taken all children off the map, so they go back on at every showing.
    attachPiratesToMap();
    attachEnemiesToMap();

    // The tile is given in map coordinates and the tip is attached to the scene, so the map's
    // position is added.
    const engine::Vec2 tip = mapPosition + getTileCoord(0, 0, true) + engine::Vec2{15, -10};
    TipBalloonManager::s_instance->attachTipAt(tip.x, tip.y, getScene(), "tip-tactics");
}

void TacticsMap::setBattle(const Shared<quest::BattleScenario>& battle, const LayoutHint& hint) {
    scenario = battle;
    // Without this, the site pictures would pile up with every battle.
    detachChild(background);
    background = addSprite(0, 0, sitePictures[battle->getType()]);
    setupGrid();
    defaultLayoutPirates(hint);
    layoutEnemies();
}

void TacticsMap::attachPiratesToMap() {
    // All squares first, so that none is drawn over a pirate.
    for (const auto& square : std::views::join(grid))
        map->attachChild(square);
    for (const auto& square : std::views::join(grid))
        if (!square->isFree())
            map->attachChild(square->getPirate());
}

void TacticsMap::attachEnemiesToMap() {
    for (const auto& enemy : std::views::join(scenario->getEnemies()))
        map->attachChild(enemy);
}

void TacticsMap::close() {
    // A drag under way has to end while the map still has its children.
    dropPirate();
    UIWindow::close();
    // Otherwise the timeout could start the battle from a closed window.
    getNode()->stopAction(timeoutTag);
    mainHud().setSomethingAttached(false);
    // The squares stay in the grid and the enemies in the scenario, so they outlive this and can
    // be attached again.
    map->detachChildren();
}

void TacticsMap::startTimeout() {
    constexpr float idleSeconds = 60;
    // A second call starts the minute anew instead of leaving two timers running.
    getNode()->stopAction(timeoutTag);
    // When the time is up, the battle starts just as if the fight button had been pressed.
    run(tagged(timeoutTag, sequence(delay(idleSeconds), call([this] { slideAwayMap(); }))));
}

void TacticsMap::slideAwayMap() {
    sliding = true;
    // The timeout and both buttons are shut off, so that nothing can start a second slide or open
    // the equipment during this one.
    getNode()->stopAction(timeoutTag);
    dropPirate();
    equipmentButton->disable();
    startFightButton->disable();

    // The map slides left until the end of the longest row of enemies is in sight.
    constexpr float enemyWidth = 30;
    float farEdge = 0;
    int longest = 0;
    // Only a strictly longer row replaces the one found, so the first of equal rows counts.
    // Without enemies the far edge stays 0.
    for (int row = 0; row < rowCount; ++row)
        if (const int length = int(scenario->getEnemies()[row].size()); length > longest) {
            longest = length;
            farEdge = getTileCoord(row, length - 1, false).x + enemyWidth;
        }
    // The map moves no further than its own right edge allows, and not at all if the enemies are
    // in sight. With a screen 480 wide, a map of 700 at x 19 and a far edge of 600, the limits are
    // -220 and -120, and x becomes -120. A far edge of 300 leaves it at 19.
    const float x = fclamp(designSize.width - map->getWidth(), map->getX(), designSize.width - farEdge);

    constexpr float pointsPerSecond = 100;
    // From 19 to -120 takes 1.39 + 0.1 seconds. The extra tenth keeps the duration above zero when
    // the map stays put.
    const float seconds = (map->getX() - x) / pointsPerSecond + 0.1f;
    map->run(
        sequence(easeInOut(moveTo(seconds, {x, map->getY()}), 2), delay(0.5f), call([this] { slideMapFinished(); })));
}

void TacticsMap::slideMapFinished() {
    auto& pirateRows = scenario->getPirates();
    // The rows are emptied first, or fighters from an earlier pass would stay in the scenario.
    pirateRows = {};
    // The squares are read from the front, so gaps close up and the order is kept. Each pirate
    // passes from its square to the scenario, which keeps it alive when close clears the map.
    for (int row = 0; row < rowCount; ++row)
        for (const auto& square : grid[row])
            if (!square->isFree())
                pirateRows[row].push_back(square->removePirate());
    // Leaving the map also stops the fighters' hops.
    close();
    // The switch comes after close, so the fighters are off the map before the battle scene gets
    // them.
    hub().switchToBattleScene(scenario);
}

void TacticsMap::onEquipmentButtonPress() {
    // The scenario is kept, so show can bring this formation back when it is called without a
    // battle.
    close();
    mainHud().attachInventoryPirateSelectionWindow(true);
}

} // namespace hud
