#pragma once

#include "adapter/entity/scene/Scene.h"
#include "quest/BattleScenario.h"

namespace hud {
class MainHUD;
}

/// One battle, which runs by itself in turns. Each line of pirates fights the line of enemies that it faces, front
/// against front, until one side has nobody left.
class BattleScene : public Scene {
public:
    template <class Fighter>
    using Lines = quest::BattleScenario::Rows<Fighter>;

    static Shared<BattleScene> create() { return make<BattleScene>(); }
    BattleScene();

    /// For the director to push.
    const engine::NodePtr& scene() const { return engineScene; }
    void createScene(const Shared<quest::BattleScenario>& scenario);
    /// When the fight is over, the crew takes over its copies' wounds and the hub is told to return to the island.
    void startFight();

    bool isFightWon() const { return won; }
    const Lines<creatures::Pirate>& getPirateLines() const { return pirates; }
    /// Where a fighter's node stands.
    static engine::Vec2 getMapPos(int row, int column, bool isEnemy);

private:
    static constexpr int lineCount = quest::BattleScenario::NUM_BATTLE_ROWS;

    void prepareForBattle(quest::BattleScenario& scenario);
    void positionWarriors();
    void attachBoats();
    void arriveOnBoats();
    void finishArrival(int line, int column);
    void after(float seconds, std::function<void()> step);

    void startRoundPirates();
    void startRoundEnemies();
    void piratesAttack();
    void enemiesAttack();
    void strike(int line, int column);
    void startRangedAttackDelay(int line);
    void doRangedAttack(int line);
    bool checkCasualties();
    void moveEnemyToLine(int target);

    bool fightFinished();
    void fightWon();
    void fightLost();
    void showEndScreenAndSwitch(bool victory);
    void passResultsToCrew() const;
    void stopFight();

    engine::NodePtr engineScene;
    Shared<hud::MainHUD> battleHud;
    quest::BattleScenario::SCENARIO_TYPE type = quest::BattleScenario::SEA;
    Lines<creatures::Warrior> enemies;
    Lines<creatures::Pirate> pirates;
    /// Of every pirate who went into the battle.
    std::vector<std::string> fighterIds;
    bool won = false;
};
