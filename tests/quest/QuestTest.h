#pragma once

#include "GameScene.h"
#include "Shortcuts.h"
#include "creatures/Pirate.h"
#include "hud/MainHUD.h"
#include "quest/BattleScenario.h"
#include "support/GameTest.h"

/// Starts on a new island. The crew's strength is set by hand, so that no outcome depends on the game's balance.
class QuestTest : public GameTest {
protected:
    using Site = quest::BattleScenario::SCENARIO_TYPE;
    using Crew = std::vector<Shared<creatures::Pirate>>;
    static constexpr Site sites[] = {Site::SEA, Site::SHIP, Site::LAND};

    void SetUp() override {
        GameTest::SetUp();
        startNewGame();
    }

    /// Without luck, a blow is blocked or doubled only once in a hundred.
    static void setStrength(creatures::Warrior& fighter, int stamina, int power) {
        fighter.setStamina(stamina);
        fighter.setHealth(stamina);
        fighter.setPower(power);
        fighter.setDexterity(0);
        fighter.setLuck(0);
    }

    static void makeInvincible(creatures::Warrior& fighter) { setStrength(fighter, 5000, 5000); }
    static void makeFeeble(creatures::Warrior& fighter) { setStrength(fighter, 1, 0); }

    /// Makes pirates of as many different types the mission team.
    static Crew enlist(int count) {
        Crew crew;
        for (int number = 1; number <= count; ++number)
            crew.push_back(make<creatures::Pirate>("R::id::pirate" + toTwoDigits(number)));
        hub().getMissionTeam() = crew;
        return crew;
    }

    void await(const char* what, const std::function<bool()>& condition, double mostSeconds = 120) {
        if (!game().waitUntil(condition, mostSeconds))
            throw replay::Failure(std::string("waited in vain for ") + what);
    }

    void tapLabel(const std::string& textKey) { game().tapText(localized(textKey)); }

    /// From the formation map into the battle.
    void tapFight() {
        tapLabel("startFightButton");
        await(
            "the battle", [] { return hub().isInBattle(); }, 10);
    }
};
