// The turns. Each one ends by scheduling exactly one next step.

#include "app/Shortcuts.h"
#include "battle/BattleScene.h"
#include "creatures/Pirate.h"

#include <algorithm>

namespace {

constexpr float jumpSeconds = 0.2f;

float turnSeconds() {
    return resources().getFloat("battle-speed-modifier");
}

/// The fighters of a line hop to their places, one after the other.
template <class Fighter>
void updateLineQueue(const BattleScene::Lines<Fighter>& lines, int line, bool isEnemy) {
    for (int column = 0; column < std::ssize(lines[line]); ++column) {
        const engine::Vec2 place = BattleScene::getMapPos(line, column, isEnemy);
        lines[line][column]->jumpTo(place.x, place.y, jumpSeconds, float(column) * jumpSeconds);
    }
}

/// Only a front fighter is ever struck. The fallen stay in the scene, flying off it.
template <class Fighter>
bool removeFallen(BattleScene::Lines<Fighter>& lines, bool isEnemy) {
    bool removed = false;
    for (int line = 0; line < std::ssize(lines); ++line)
        if (!lines[line].empty() && !lines[line].front()->isAlive()) {
            lines[line].erase(lines[line].begin());
            updateLineQueue(lines, line, isEnemy);
            removed = true;
        }
    return removed;
}

} // namespace

void BattleScene::startRoundPirates() {
    after(turnSeconds(), [this] { piratesAttack(); });
}

void BattleScene::startRoundEnemies() {
    after(turnSeconds(), [this] { enemiesAttack(); });
}

void BattleScene::startRangedAttackDelay(int line) {
    after(turnSeconds() / 2, [this, line] { doRangedAttack(line); });
}

void BattleScene::piratesAttack() {
    if (fightFinished())
        return;
    if (checkCasualties()) {
        startRoundPirates();
        return;
    }
    for (int line = 0; line < lineCount; ++line) {
        if (pirates[line].empty())
            continue;
        if (enemies[line].empty()) {
            moveEnemyToLine(line);
        } else {
            strike(line, 0);
            startRangedAttackDelay(line);
        }
    }
    startRoundEnemies();
}

void BattleScene::enemiesAttack() {
    if (fightFinished())
        return;
    if (checkCasualties()) {
        startRoundEnemies();
        return;
    }
    for (int line = 0; line < lineCount; ++line)
        if (!pirates[line].empty() && !enemies[line].empty())
            enemies[line].front()->attack(*pirates[line].front());
    startRoundPirates();
}

void BattleScene::strike(int line, int column) {
    finishArrival(line, column);
    pirates[line][column]->attack(*enemies[line].front());
}

void BattleScene::doRangedAttack(int line) {
    constexpr int second = 1;
    if (pirates[line].size() <= second || enemies[line].empty() || !enemies[line].front()->isAlive())
        return;
    creatures::Pirate& shooter = *pirates[line][second];
    if (shooter.hasRangedWeapon() && shooter.canAttackWithRangedWeapon())
        strike(line, second);
}

bool BattleScene::checkCasualties() {
    const bool pirateFell = removeFallen(pirates, false);
    const bool enemyFell = removeFallen(enemies, true);
    return pirateFell || enemyFell;
}

/// A line of pirates that faces nobody draws on the first line of enemies: all of it if that is idle too, otherwise
/// one that waits behind its front.
void BattleScene::moveEnemyToLine(int target) {
    const auto source = std::ranges::find_if(enemies, [](const auto& line) { return !line.empty(); });
    if (source == enemies.end())
        return;
    if (pirates[source - enemies.begin()].empty()) {
        enemies[target].assign(source->rbegin(), source->rend());
        source->clear();
    } else if (source->size() >= 2 && source->back()->isAlive()) {
        enemies[target].push_back(source->back());
        source->pop_back();
    }
    updateLineQueue(enemies, target, true);
}
