// The field, the crew's arrival and the end of the battle.

#include "battle/BattleScene.h"

#include "app/Shortcuts.h"
#include "creatures/Pirate.h"
#include "engine/Actions.h"
#include "hud/MainHUD.h"

#include <algorithm>
#include <ranges>

using namespace engine::actions;
using engine::Vec2;
using quest::BattleScenario;

namespace {

struct Site {
    const char* pictureKey = "";
    MusicPool::MusicTheme theme = MusicPool::BATTLE_SEA;
};

/// In the order of the scenario types.
constexpr Site sites[] = {
    {"battleFieldSeaBackFile", MusicPool::BATTLE_SEA},
    {"battleFieldShipBackFile", MusicPool::BATTLE_SHIP},
    {"battleFieldLandBackFile", MusicPool::BATTLE_LAND},
};

// Marks the whole arrival sequence, so that finishArrival can tell whether a pirate is still under
// way and stop it.
constexpr int arrivalTag = 2;

// Takes 2.5 seconds, which fits into the 3 that arriveOnBoats waits before the first attack.
void rowIn(creatures::Pirate& pirate, Vec2 place) {
    pirate.setPosition(place.x - 400, place.y);
    pirate.run(tagged(arrivalTag, sequence(moveTo(1.5f, {place.x - 40, place.y}), moveTo(1, place))));
}

// The pirate leaves the boat 2.5 seconds after startSeconds and is in place at 3. With 0.3 between
// boats the seventh arrives at 4.8 seconds and the eighth at 5.1, just after the first attack at
// 5; finishArrival covers such latecomers.
void rowAshore(creatures::Pirate& pirate, Vec2 place, float startSeconds) {
    constexpr float waterY = 250;
    pirate.setPosition(place.x - 300, waterY);
    pirate.run(
        tagged(arrivalTag, sequence(delay(startSeconds), moveTo(1.5f, {place.x - 60, waterY}),
                                    moveTo(1, {place.x - 20, waterY}), call([&pirate] { pirate.detachBoat(); }),
                                    bezierTo(0.5f, {place.x - 20, waterY - 20}, {place.x, place.y - 10}, place))));
}

} // namespace

BattleScene::BattleScene() : engineScene(wrapInEngineScene()) {
    setBackground(colors::white);
}

// Columns run back from the front, pirates to the left and enemies to the right, and each further
// row lies 23 to the left and 26 down. Column 2 of enemy row 1 is at x = 234 + 100 - 23 = 311, y =
// 142.
Vec2 BattleScene::getMapPos(int row, int column, bool isEnemy) {
    constexpr Vec2 rowStep{-23, 26};
    const Vec2 front = isEnemy ? Vec2{234, 116} : Vec2{211, 131};
    // A narrow screen crops the field's sides, so the crew closes ranks.
    constexpr float spacing = 50;
    // With the left edge at 0 pirates stand 50 apart, with the edge at 40 only 34.
    constexpr float closerPerCroppedPoint = 0.4f;
    constexpr float roomForHealthBar = 23;
    const float leftEdge = visibleArea().x;
    const Vec2 columnStep{isEnemy ? spacing : closerPerCroppedPoint * leftEdge - spacing, 0};
    const Vec2 place = front + columnStep * float(column) + rowStep * float(row);
    // With the left edge at 0, the fifth pirate of row 0 would stand at 11 and is moved to 23.
    return {std::max(place.x, leftEdge + roomForHealthBar), place.y};
}

// Must run before startFight, which relies on the type and the lines set here.
void BattleScene::createScene(const Shared<BattleScenario>& scenario) {
    type = scenario->getType();
    add<Sprite>(0, 0, picture(localized(sites[type].pictureKey)));
    hub().getMusicPool()->play(sites[type].theme, true);
    battleHud = hud::MainHUD::createForBattleScene();
    engineScene->addChild(battleHud->getLayer());
    prepareForBattle(*scenario);
}

void BattleScene::prepareForBattle(BattleScenario& scenario) {
    pirates = scenario.getPirates();
    enemies = scenario.getEnemies();
    const auto enter = [this](const auto& lines) {
        for (const auto& fighter : std::views::join(lines)) {
            attachChild(fighter);
            fighter->setVisible(true);
            fighter->animateDefense();
            fighter->showHealthBar(false);
        }
    };
    enter(pirates);
    enter(enemies);
    positionWarriors();

    constexpr int enemyZ = 200;
    for (const auto& enemy : std::views::join(enemies))
        enemy->setZIndex(enemyZ);
    // Noted before anyone falls, because the lines lose their dead and passResultsToCrew must
    // still know who took part.
    for (const auto& pirate : std::views::join(pirates))
        fighterIds.push_back(pirate->getTypeId());
}

void BattleScene::positionWarriors() {
    const auto lineUp = [](const auto& lines, bool isEnemy) {
        for (int line = 0; line < lineCount; ++line)
            for (int column = 0; const auto& fighter : lines[line])
                fighter->getNode()->setPosition(getMapPos(line, column++, isEnemy));
    };
    lineUp(pirates, false);
    lineUp(enemies, true);
}

// On a ship the crew already stands in place and waits only the usual pause. Elsewhere the first
// attack is scheduled by arriveOnBoats.
void BattleScene::startFight() {
    if (type == BattleScenario::SHIP) {
        startRoundPirates();
    } else {
        attachBoats();
        arriveOnBoats();
    }
}

void BattleScene::attachBoats() {
    for (const auto& pirate : std::views::join(pirates))
        pirate->attachBoat();
}

void BattleScene::arriveOnBoats() {
    constexpr float seaArrivalSeconds = 3;
    constexpr float landArrivalSeconds = 5;
    constexpr float secondsBetweenBoats = 0.3f;
    int boats = 0;
    for (int line = 0; line < lineCount; ++line)
        for (int column = 0; const auto& pirate : pirates[line]) {
            const Vec2 place = getMapPos(line, column++, false);
            if (type == BattleScenario::SEA)
                rowIn(*pirate, place);
            else
                rowAshore(*pirate, place, float(boats++) * secondsBetweenBoats);
        }
    after(type == BattleScenario::SEA ? seaArrivalSeconds : landArrivalSeconds, [this] { piratesAttack(); });
}

/// The first turn does not wait for the last of a large crew, and a blow would leave them stranded half-way.
void BattleScene::finishArrival(int line, int column) {
    creatures::Pirate& pirate = *pirates[line][column];
    if (!pirate.getNode()->hasAction(arrivalTag))
        return;
    // Stopping the sequence also drops its step that takes the boat away, so on land that is done
    // below.
    pirate.getNode()->stopAction(arrivalTag);
    pirate.getNode()->setPosition(getMapPos(line, column, false));
    if (type == BattleScenario::LAND)
        pirate.detachBoat();
}

// The step waits on the scene's own layer, so clearing the fighters' modifiers at the end of the
// battle does not cancel it.
void BattleScene::after(float seconds, std::function<void()> step) {
    getLayer()->run(sequence(delay(seconds), call(std::move(step))));
}

// The enemies are counted first, so the crew wins if neither side has anyone left. On true the
// caller must schedule no further turn, since the end of the battle is already under way.
bool BattleScene::fightFinished() {
    if (BattleScenario::count(enemies) == 0)
        fightWon();
    else if (BattleScenario::count(pirates) == 0)
        fightLost();
    else
        return false;
    return true;
}

// Hands the hub the type ids of the pirates still in the lines, front first, before stopFight
// empties them.
void BattleScene::fightWon() {
    BosunvaleActivity::LayoutHint hint(lineCount);
    for (int line = 0; line < lineCount; ++line)
        for (const auto& pirate : pirates[line])
            hint[line].push_back(pirate->getTypeId());
    hub().setCurrentQuestPirateLayoutHint(hint);
    showEndScreenAndSwitch(true);
}

void BattleScene::fightLost() {
    showEndScreenAndSwitch(false);
}

void BattleScene::showEndScreenAndSwitch(bool victory) {
    won = victory;
    for (const auto& pirate : std::views::join(pirates))
        pirate->clearEntityModifiers();
    for (const auto& enemy : std::views::join(enemies))
        enemy->clearEntityModifiers();
    battleHud->showBattleEndScreen(won);
    hub().getMusicPool()->stop();
    hub().getMusicPool()->play(won ? MusicPool::BATTLE_WIN : MusicPool::BATTLE_LOSE, false);

    constexpr float endScreenSeconds = 4.5f;
    after(endScreenSeconds, [this] { stopFight(); });
}

// Crew members and fighters are matched by type id. Everyone who fought counts as dead until found
// among the survivors: if A and B went in and only B is left, B takes over its fighter's health
// and A stays dead.
void BattleScene::passResultsToCrew() const {
    for (const auto& member : hub().getMissionTeam()) {
        // Those who found no place in the formation are unharmed.
        if (std::ranges::count(fighterIds, member->getTypeId()) == 0)
            continue;
        member->setAlive(false);
        for (const auto& survivor : std::views::join(pirates))
            if (survivor->getTypeId() == member->getTypeId()) {
                member->setHealth(survivor->getHealth());
                member->setAlive(true);
            }
    }
}

// The results come first because they are read from the lines, which are emptied here. The switch
// comes last.
void BattleScene::stopFight() {
    passResultsToCrew();
    for (const auto& enemy : std::views::join(enemies))
        enemy->detachSelf();
    for (const auto& pirate : std::views::join(pirates))
        pirate->detachSelf();
    enemies = {};
    pirates = {};
    hub().switchToGameScene();
}
