/*
 * Checks the arithmetic of a pirate's stats: their limits, growth by level, bonuses from items and
 * the damage of a blow. Pirates are made directly with chosen numbers, without an island. Expected
 * values come partly from the game's resources, so a change of balance there carries over to the
 * level tests and to the smallest damage.
 */
#include "app/Shortcuts.h"
#include "creatures/Pirate.h"
#include "pools/ItemPool.h"
#include "support/GameTest.h"
#include "support/Readings.h"

#include <cmath>

using creatures::Pirate;
using objects::Item;

namespace {

class Stats : public GameTest {
protected:
    static Shared<Pirate> makePirate(int stamina, int power, int dexterity, int luck) {
        const auto pirate = make<Pirate>("R::id::pirate01");
        pirate->setStamina(stamina);
        pirate->setPower(power);
        pirate->setDexterity(dexterity);
        pirate->setLuck(luck);
        return pirate;
    }
};

TEST_F(Stats, StopAtTheirLimitInsteadOfWrapping) {
    // The largest value of a signed 16-bit number; one more would wrap to a negative one.
    constexpr int limit = 32767;
    const auto pirate = makePirate(32000, 32000, 32000, 32000);
    pirate->setSailing(32000);
    // Enough experience for several levels, whose multiplications would carry 32000 over the
    // limit.
    pirate->alterXp(1000000);
    EXPECT_EQ(statsOf(*pirate), (std::array{limit, limit, limit, limit, limit}));

    pirate->alterStamina(1);
    pirate->alterPower(1);
    pirate->alterDexterity(1);
    pirate->alterLuck(1);
    pirate->alterSailing(1);
    pirate->alterHealth(limit);
    // Luck alone comes down: alterLuck holds it to 100, while setting it and gaining levels let it
    // reach the general limit.
    EXPECT_EQ(statsOf(*pirate), (std::array{limit, limit, limit, 100, limit}));
    EXPECT_EQ(pirate->getHealth(), limit);
}

TEST_F(Stats, EveryLevelGainedMultipliesThemAndHealthKeepsItsShare) {
    const std::vector<int> thresholds = resources().getIntegerArray("pirate_level");
    const float factor = resources().getFloat("pirate-level-up-stats-mult");
    const auto pirate = makePirate(1000, 100, 0, 0);
    pirate->setXp(0);
    pirate->setHealth(500);
    // One point short of the first threshold, so still level 1.
    pirate->alterXp(thresholds[0] - 1);
    EXPECT_EQ(pirate->getLevel(), 1);

    // Goes straight to the second threshold, so two levels are gained in one call and both must
    // multiply.
    pirate->alterXp(thresholds[1] - pirate->getXp());
    EXPECT_EQ(pirate->getLevel(), 3);
    // The fraction is dropped after each level, not once at the end. With a factor of 1.25, 100
    // would become 125 and then 156.
    EXPECT_EQ(pirate->getPower(), static_cast<int>(factor * std::trunc(factor * 100)));
    // Health began as 500 of 1000 and must still be half of the grown stamina.
    EXPECT_NEAR(pirate->getHealth(), pirate->getStamina() / 2, 1);
}

TEST_F(Stats, AnItemThatIsReplacedTakesItsBonusAlong) {
    const auto pirate = makePirate(20, 10, 5, 5);
    // Empties the hand first, so that the figures to compare with hold no weapon's bonus.
    pirate->removeItem(Item::WEAPON);
    const auto unarmed = statsOf(*pirate);
    const auto second = hub().getItemPool()->getItem("item_weapon02");
    pirate->placeItem(hub().getItemPool()->getItem("item_weapon09"));
    pirate->placeItem(second);
    // Only the second weapon counts; the first one's bonus went when it was replaced.
    EXPECT_EQ(pirate->getPower(), unarmed[1] + second->getPower());
    EXPECT_EQ(pirate->removeItem(Item::WEAPON), second);
    EXPECT_EQ(statsOf(*pirate), unarmed);
}

TEST_F(Stats, DecideTheDamageOfABlow) {
    // Luck 0 would still be lucky once in a hundred draws.
    constexpr int never = -1;
    // With a luck of 100 every draw is lucky.
    constexpr int always = 100;
    const int graze = static_cast<int>(resources().getFloat("warrior-stamina-hit-damage"));
    // The last three rows are the bounds: a lucky defender takes nothing, a blow weaker than the
    // defence still grazes, and a power of 500 takes no more than the 30 points there are.
    const struct {
        int power, attackerLuck, defenderDexterity, defenderLuck, damage;
    } blows[] = {
        {10, never, 2, never, 8},   // 10 + 1.98 - 2.99
        {10, always, 2, never, 22}, // twice 10 + 4 - 2.99
        {10, always, 2, always, 0}, {1, never, 50, never, graze}, {500, never, 2, never, 30},
    };
    for (const auto& blow : blows) {
        const auto defender = makePirate(30, 1, blow.defenderDexterity, blow.defenderLuck);
        makePirate(30, blow.power, 4, blow.attackerLuck)->attack(*defender);
        EXPECT_EQ(30 - defender->getHealth(), blow.damage);
        EXPECT_EQ(defender->isAlive(), blow.damage < 30);
    }
}

} // namespace
