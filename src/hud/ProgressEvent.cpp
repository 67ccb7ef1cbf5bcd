/*
 * Supplies the actions that the ship runs when it reaches an event. A chest or a battle hides its
 * picture and then opens the chest or the tactics map; an island wraps its battle's action in a
 * walk ashore and back. The lambdas hold a bare this pointer, so an event has to live until its
 * action has run.
 */
#include "hud/ProgressEvent.h"

#include "app/Shortcuts.h"
#include "engine/Actions.h"
#include "hud/MainHUD.h"
#include "hud/QuestProgressBar.h"
#include "quest/BattleScenario.h"
#include "quest/Chest.h"

using namespace engine::actions;

namespace hud {

ChestEvent::ChestEvent(int x, Shared<quest::Chest> chest)
    : ProgressEvent(x, picture("missionProgressChest.png")), chest(std::move(chest)) {}

engine::ActionPtr ChestEvent::generateAction() {
    return call([this] { openChest(); });
}

void ChestEvent::openChest() {
    setVisible(false);
    chest->open();
}

BattleEvent::BattleEvent(int x, const Shared<quest::BattleScenario>& scenario)
    : ProgressEvent(x, scenario->getProgressBarTexture()), scenario(scenario) {
    // A boss is shrunk to the strip.
    constexpr float tallest = 32;
    // The cap of 1 means that a picture only shrinks: one 64 high gets 32 / 64 = 0.5, one 20 high
    // keeps its size.
    setScale(std::min(tallest / getHeight(), 1.f));
    constexpr int guardFrameMilliseconds = 250;
    if (scenario->getType() != quest::BattleScenario::SHIP)
        animate(guardFrameMilliseconds, 0, 2, true);
}

engine::ActionPtr BattleEvent::generateAction() {
    return call([this] { startBattle(); });
}

void BattleEvent::startBattle() {
    setVisible(false);
    mainHud().attachTacticsMap(scenario);
}

IslandEvent::IslandEvent(int x, const Shared<quest::BattleScenario>& scenario)
    : ProgressEvent(x, picture("missionProgressIsland.png")), battle(add<BattleEvent>(0, scenario)) {
    setPosition(float(x), -6);
    battle->setPosition(5, -2);
}

engine::ActionPtr IslandEvent::generateAction() {
    // The three moves add up to (40, 0), so the ship is back at its old height when it takes to
    // the sea again.
    return sequence(call([] { mainHud().getQuestProgressBar()->changeShipLand(); }), moveBy(1, {10, -5}),
                    battle->generateAction(), moveBy(2, {20, 0}), moveBy(1, {10, 5}),
                    call([] { mainHud().getQuestProgressBar()->changeShipSea(); }));
}

} // namespace hud
