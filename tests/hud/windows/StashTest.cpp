/*
 * Checks how pieces of equipment move between the island's stash, the pirates and the shop. The
 * tests fill the stash directly, then equip and sell by tapping rows at fixed places on the
 * screen. They compare the stash, the worn pieces, the pirates' power and the money. The last test
 * mixes these actions at random and checks after each round that the sums still agree.
 */
#include "adapter/entity/Text.h"
#include "app/Shortcuts.h"
#include "creatures/Pirate.h"
#include "hud/MainHUD.h"
#include "hud/windows/EquipmentListItem.h"
#include "hud/windows/tacticsMap/TacticsGridSquare.h"
#include "hud/windows/tacticsMap/TacticsMap.h"
#include "island/GameScene.h"
#include "pools/ItemPool.h"
#include "saves/SaveAndLoad.h"
#include "support/NewGameTest.h"

#include <map>
#include <random>

using creatures::Pirate;
using objects::Item;

namespace {

using Pieces = std::map<std::string, int>;

using replay::backButton;
using replay::cancelButton;
constexpr const char* sellButton = "sellButton.png";

Shared<Item> item(const std::string& id) {
    return hub().getItemPool()->getItem(id);
}

Pieces stash() {
    const auto pairs = island().getInventoryItems();
    // As a map the stash no longer depends on the order of the list, so it can be compared with a
    // literal.
    return {pairs.begin(), pairs.end()};
}

Pieces everythingOwned() {
    Pieces pieces = stash();
    for (const auto& pirate : island().getPirates())
        for (const auto& worn : pirate->getItems())
            if (worn)
                ++pieces[worn->getItemId()];
    return pieces;
}

std::string weaponOf(const Pirate& pirate) {
    const auto weapon = pirate.getItemOfType(Item::WEAPON);
    return weapon ? weapon->getItemId() : "";
}

/// Each pirate's power without what its equipment adds.
std::vector<int> barePowers() {
    std::vector<int> powers;
    for (const auto& pirate : island().getPirates()) {
        powers.push_back(pirate->getPower());
        for (const auto& worn : pirate->getItems())
            powers.back() -= worn ? worn->getPower() : 0;
    }
    return powers;
}

// Searches depth first for a label whose whole text matches, and returns null if there is none.
const engine::Label* findLabel(engine::Node& node, const std::string& text) {
    if (const auto* label = dynamic_cast<const engine::Label*>(&node); label && label->getText() == text)
        return label;
    for (const engine::NodePtr& child : node.getChildren())
        if (const auto* label = findLabel(*child, text))
            return label;
    return nullptr;
}

/// An island with an empty stash.
class StashTest : public NewGameTest {
protected:
    void SetUp() override {
        NewGameTest::SetUp();
        chooseFromMenu(hud::MainHUD::SHOP);
        // Sells until no sell button is left. The earnings stay on the island, so tests that check
        // money read it first.
        while (game().showsPicture(sellButton))
            game().tapPicture(sellButton);
        game().tapPicture(cancelButton);
    }

    // Rows are 36 apart, so row 2 is tapped at y = 172.
    void tapPirate(int row) { game().tap({240, 100.f + 36 * row}); }
    /// In the equipment window or an inventory window.
    void tapRow(int row) { game().tap(replay::findItemRow(row)); }
    // Rows in the shop are 19 apart, so row 3 is tapped at y = 151.
    void tapSell(int row) { game().tap({340, 94.f + 19 * row}); }

    // The item type doubles as the row in the equipment window.
    void openInventory(int pirate, int type) {
        chooseFromMenu(hud::MainHUD::TEAM);
        tapPirate(pirate);
        tapRow(type);
    }

    void leaveInventory() {
        // Three windows are open by now, and they close from the innermost outwards: the
        // inventory, the equipment and the list of pirates.
        for (const char* button : {backButton, backButton, cancelButton})
            game().tapPicture(button);
    }
};

class JapaneseStashTest : public StashTest {
protected:
    JapaneseStashTest() { options.language = "ja"; }
};

} // namespace

TEST_F(StashTest, EquippingFromTheMenuMovesOnePieceAndItsBonus) {
    const Pirate& pirate = *island().getAlterEgo();
    // Measured without equipment, so the expected power is this plus the bonus of the worn piece.
    const int barePower = barePowers().front();
    island().addInventoryItem("item_weapon05", 2);

    openInventory(0, Item::WEAPON);
    game().tapText("2x " + item("item_weapon05")->getName());
    EXPECT_EQ(weaponOf(pirate), "item_weapon05");
    EXPECT_EQ(pirate.getPower(), barePower + item("item_weapon05")->getPower());
    // One of the two pieces has left the stash, and the weapon worn until now has come back into
    // it.
    EXPECT_EQ(stash(), (Pieces{{"item_weapon05", 1}, {Item::defaultWeaponId, 1}}));

    // The worn piece now heads the list, and a tap takes it off.
    game().tapPicture(backButton);
    tapRow(Item::WEAPON);
    // The stash holds only one, so the worn piece is counted in the row as well.
    EXPECT_TRUE(game().showsText("2x " + item("item_weapon05")->getName()));
    tapRow(0);
    EXPECT_EQ(weaponOf(pirate), "");
    EXPECT_EQ(pirate.getPower(), barePower);
    EXPECT_EQ(stash().at("item_weapon05"), 2);

    game().tapPicture(backButton);
    tapRow(Item::HEAD);
    EXPECT_TRUE(game().showsText(localized("no-items-available")));
    leaveInventory();
    EXPECT_FALSE(mainHud().isSomethingAttached());
}

TEST_F(StashTest, WhatIsEquippedFromTheFormationMapGoesIntoTheBattle) {
    island().addInventoryItem("item_weapon05", 1);
    island().spawnPirateById("R::id::pirate01");
    chooseFromMenu(hud::MainHUD::MISSION);
    for (int window = 0; window < 2; ++window) {
        tapPirate(0);
        game().tapPicture(replay::okButton);
    }
    ASSERT_TRUE(game().waitUntil([] { return mainHud().getTacticsMap()->isShown(); }, 120));

    game().tapText(localized("equipmentButton"));
    EXPECT_FALSE(game().showsText(island().getPirates().back()->getName())) << "only the quest's crew is listed";
    tapPirate(0);
    tapRow(Item::WEAPON);
    // Row 0 is the weapon being worn; the new one comes below it.
    tapRow(1);
    leaveInventory();

    ASSERT_TRUE(mainHud().getTacticsMap()->isShown());
    // The fighter on the map must carry what was equipped after the map had opened.
    const auto fighter = mainHud().getTacticsMap()->getGrid()[0][0]->getPirate();
    EXPECT_EQ(weaponOf(*fighter), "item_weapon05");
    EXPECT_EQ(fighter->getPower(), island().getAlterEgo()->getPower());
    game().tapText(localized("startFightButton"));
    EXPECT_TRUE(game().waitUntil([] { return hub().isInBattle(); }, 10));
}

TEST_F(StashTest, SellingPaysForEachPieceAndDropsASoldOutRow) {
    island().addInventoryItem("item_head01", 1);
    island().addInventoryItem("item_weapon05", 2);
    const int money = island().getMoney();
    const auto weapon = item("item_weapon05");

    chooseFromMenu(hud::MainHUD::SHOP);
    // The weapon is in the first row although the head piece was added before it.
    tapSell(0);
    EXPECT_TRUE(game().showsText("1x " + weapon->getName()));
    tapSell(0);
    EXPECT_FALSE(game().showsText(weapon->getName()));
    // The weapon's row is gone, so the head piece has moved up into row 0. The fourth tap meets an
    // empty list and must pay nothing.
    tapSell(0);
    tapSell(0);
    EXPECT_TRUE(game().showsText(localized("no-items-available-shop")));
    EXPECT_EQ(stash(), Pieces{});
    EXPECT_EQ(island().getMoney(), money + 2 * weapon->value + item("item_head01")->value);
}

TEST_F(StashTest, TheUnseenPartOfAListTakesNoTaps) {
    game().console("lotsofitems");
    const Pieces before = stash();
    openInventory(0, Item::WEAPON);
    // Row 5 lies where the list is cut off, so a tap there must not reach the piece scrolled out
    // of sight.
    tapRow(5);
    EXPECT_EQ(stash(), before);
}

TEST_F(StashTest, AFullStackTakesNoMoreAndLeavesItsPieceOnThePirate) {
    // A stack holds at most 255: 200 + 200 stops there, the largest int must not overflow it, and
    // a negative count takes nothing away.
    for (const int count : {200, 200, std::numeric_limits<int>::max(), -5})
        island().addInventoryItem(Item::defaultWeaponId, count);
    island().addInventoryItem("item_weapon05", 1);
    // Neither a negative count of a new piece nor an unknown id may create an entry.
    island().addInventoryItem("item_weapon06", -1);
    island().addInventoryItem("item_weapon999", 1);
    const Pieces full{{Item::defaultWeaponId, 255}, {"item_weapon05", 1}};
    EXPECT_EQ(stash(), full);

    openInventory(0, Item::WEAPON);
    // Row 0 would take the default weapon off and row 1 would swap it for another. Both need room
    // for it in the full stack, so nothing moves.
    for (const int row : {0, 1}) {
        tapRow(row);
        EXPECT_EQ(weaponOf(*island().getAlterEgo()), Item::defaultWeaponId);
        EXPECT_EQ(stash(), full);
    }
}

TEST_F(StashTest, BonusesShowTheirSign) {
    const auto cursed = item("item_weapon05");
    cursed->setLuck(-3);
    cursed->setPower(4);
    const auto row = make<EquipmentListItem>(0, 0, cursed, "iconWeapon.png", true, Callback(), false);
    // The whole text is compared, so a plain "4" without its plus sign would fail.
    for (const char* bonus : {"-3", "+4"})
        EXPECT_TRUE(findLabel(*row->getNode(), bonus)) << bonus;
}

TEST_F(JapaneseStashTest, TheSellButtonUsesTheLanguagesFont) {
    island().addInventoryItem("item_weapon05", 1);
    chooseFromMenu(hud::MainHUD::SHOP);
    // Found by its translated text, so the label is the button's own in that language.
    const auto* label = findLabel(*mainHud().getLayer(), localized("sell-button"));
    ASSERT_TRUE(label);
    EXPECT_NE(label->getStyle().font, pools::Fonts::normalFile);
}

TEST_F(StashTest, NoPieceIsMadeOrLostAndTheGoldAddsUp) {
    island().spawnPirateById("R::id::pirate01");
    island().spawnPirateById("R::id::pirate02");
    for (const std::string kind : {"weapon", "head", "body", "handFeet", "pocket"})
        for (int number = 1; number <= 3; ++number)
            island().addInventoryItem("item_" + kind + toTwoDigits(number), number * number);
    // Brings the default weapon's stack to its limit of 255 or right next to it, so that swaps
    // also run into a full stack.
    island().addInventoryItem(Item::defaultWeaponId, 254);

    const std::vector<int> powers = barePowers();
    Pieces owned = everythingOwned();
    // The fixed seed makes every run play the same rounds.
    std::mt19937 random(7);
    int swaps = 0;
    int sales = 0;
    for (int round = 0; round < 150; ++round) {
        // The HUD is asked directly, since the island would earn gold while the menu slides in.
        const Pieces stashBefore = stash();
        const int money = island().getMoney();
        // Of ten choices, 0 to 5 change equipment, 6 to 8 sell a piece and 9 reloads the game.
        if (const unsigned choice = random() % 10; choice < 6) {
            mainHud().buttonAction(hud::MainHUD::TEAM);
            tapPirate(random() % 3);
            tapRow(random() % Item::typeCount);
            // Random rows may equip a piece, take one off or hit nothing. Whatever happens, the
            // totals must hold.
            for (int tap = 0; tap < 3; ++tap)
                tapRow(random() % 4);
            EXPECT_EQ(island().getMoney(), money);
            leaveInventory();
            // Counts only the rounds that really changed the stash.
            swaps += stash() != stashBefore;
        } else if (choice < 9) {
            mainHud().buttonAction(hud::MainHUD::SHOP);
            const auto rows = island().getInventoryItems();
            // Only the first six rows are tapped. The list cannot be empty here, as the default
            // weapons alone outnumber the 150 rounds.
            const int row = random() % std::min<int>(rows.size(), 6);
            tapSell(row);
            // A piece that is used up is erased, because the counted pieces have no entry with 0
            // to compare with.
            if (const std::string& id = rows[row].first; --owned.at(id) == 0)
                owned.erase(id);
            EXPECT_EQ(island().getMoney(), money + item(rows[row].first)->value);
            game().tapPicture(cancelButton);
            ++sales;
        } else {
            reload();
            EXPECT_EQ(stash(), stashBefore);
            EXPECT_EQ(island().getMoney(), money);
        }
        // Equipping only moves pieces and a reload keeps them, so the total changes by sales
        // alone.
        ASSERT_EQ(everythingOwned(), owned) << "round " << round;
        // Bare power stays the same if each bonus comes and goes exactly with its piece.
        ASSERT_EQ(barePowers(), powers) << "round " << round;
    }
    // Guards against a run that passes only because the taps did nothing. About 90 equipment
    // rounds and 45 sales are to be expected.
    EXPECT_GT(swaps, 30);
    EXPECT_GT(sales, 30);
}
