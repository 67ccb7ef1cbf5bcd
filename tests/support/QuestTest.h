#pragma once

#include "quest/BattleScenario.h"
#include "support/NewGameTest.h"

/// Starts on a new island. The crew's strength is set by hand, so that no outcome depends on the game's balance.
class QuestTest : public NewGameTest {
protected:
    using Site = quest::BattleScenario::SCENARIO_TYPE;
    using Crew = std::vector<Shared<creatures::Pirate>>;
    static constexpr Site sites[] = {Site::SEA, Site::SHIP, Site::LAND};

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

    /// Waits as long as a voyage may take.
    void await(const char* what, const std::function<bool()>& condition, double mostSeconds = 120) {
        game().await(what, condition, mostSeconds);
    }

    void tapLabel(const std::string& textKey) { game().tapText(localized(textKey)); }

    /// From the formation map into the battle.
    void tapFight() {
        tapLabel("startFightButton");
        game().await("the battle", [] { return hub().isInBattle(); });
    }
};
