/*
 * Plays the build menu as a player would: pick a piece in the catalogue, drag the island until the
 * cursor is on a cell, then tap to build or delete there. The fixture opens the menu with a known
 * sum of money, and its helpers build on one another, from taps on tabs and icons up to build().
 * The tests then compare the island's money, its cells and the announced messages. Refunds arrive
 * with a delay, so tests that check for one let time pass or close the menu.
 */
#include "hud/windows/BuildMenu.h"

#include "structures/Building.h"
#include "structures/Plant.h"
#include "structures/TemporaryBuilding.h"
#include "support/NewGameTest.h"

using engine::Vec2;
using hud::windows::BuildMenu;
using util::GridIndex;

namespace {

struct Piece {
    BuildMenu::Page page = BuildMenu::BUILDINGS;
    const char* id = "";
};

constexpr Piece tavern{BuildMenu::BUILDINGS, "R::id::buildingTavern"};
constexpr Piece tent{BuildMenu::STRUCTURES, "R::id::buildingHouse00"};
constexpr Piece road{BuildMenu::STRUCTURES, "R::id::road"};
constexpr Piece bush{BuildMenu::TREES, "R::id::floweredBush"};
constexpr int purse = 50'000;

// Cells are used by index, and the first test pairs them in order with its four pieces.
const GridIndex freeCells[] = {{12, 5}, {15, 6}, {16, 5}, {12, 4}};
const GridIndex harbourCell{20, 8};
const GridIndex firstHouseCell{14, 6};

class BuildMenuTest : public NewGameTest {
protected:
    // The money is set before the menu opens, so each test starts with exactly the purse.
    void SetUp() override {
        NewGameTest::SetUp();
        island().setMoney(purse);
        chooseFromMenu(hud::MainHUD::BUILD);
    }

    static BuildMenu& menu() { return *mainHud().getBuildMenu(); }
    static Shared<structures::Panel> entryOf(Piece piece) {
        // The id must be on the given page, since the result of the search is dereferenced without
        // a test for the end.
        return *std::ranges::find(menu().getEntries(piece.page), piece.id, &structures::Panel::getId);
    }
    static int priceOf(Piece piece) { return entryOf(piece)->getPrice(); }
    static int countOf(Piece piece) { return island().getBuildingsAndPlantsOfTypeCount(piece.id); }
    void tapTab(BuildMenu::Page page) { game().tap(replay::findBuildMenuTab(page)); }
    void tapIcon(Piece piece) { tapOn(*entryOf(piece)->getIcon()); }
    void closeMenu() { game().tapPicture(localized("cancelButtonFile")); }

    void choose(Piece piece) {
        tapTab(piece.page);
        // The first tap on an icon selects its entry and the second chooses it. An entry that is
        // already selected needs just one.
        if (menu().getSelectedId() != piece.id)
            tapIcon(piece);
        tapIcon(piece);
    }

    void chooseDelete() {
        tapTab(BuildMenu::STRUCTURES);
        game().tapPicture("trashcan.png");
    }

    /// The cursor clings to its cell, so like a player this overshoots a little, and tries from several sides.
    void aimAt(const GridIndex& cell, Vec2 grip = {200, 150}) {
        // ASSERT_TRUE and FAIL leave only this function, so after a failed aim the calling test
        // still runs on.
        ASSERT_TRUE(menu().getTemporaryBuilding());
        for (const Vec2 side : {Vec2{-70, 0}, Vec2{70, 0}, Vec2{-64, -32}, Vec2{64, -32}}) {
            // With the side {-70, 0} the cell is first dragged 70 to the left of the screen's
            // centre, then back to 7 on its right.
            for (const Vec2 goal : {screenCenter + side, screenCenter - side * 0.1f}) {
                // Worked out anew for each goal, because the drag before it has moved the island.
                const Vec2 way = goal - replay::centerOnScreen(cell);
                game().press(grip);
                // The way is covered in 20 equal moves. The counter is a float so that part / 20
                // is not cut to 0.
                for (float part = 1; part <= 20; ++part)
                    game().move(grip + way * (part / 20));
                game().release();
            }
            if (menu().getTemporaryBuilding()->getGridIndex() == cell)
                return;
        }
        FAIL() << "the cursor does not reach " << cell.getA() << ", " << cell.getB();
    }

    void tapCell(const GridIndex& cell) {
        aimAt(cell);
        // The cursor stays at the centre of the screen while the island moves below it, so a tap
        // there acts on the cell just aimed at.
        game().tap(screenCenter);
    }

    void build(Piece piece, const GridIndex& cell) {
        choose(piece);
        tapCell(cell);
    }
};

TEST_F(BuildMenuTest, EachKindIsBuiltAtItsPriceAndOnlyBuildingsAndHousesAreRefunded) {
    const std::pair<Piece, bool> cases[] = {{tavern, true}, {tent, true}, {road, false}, {bush, false}};
    int money = purse;
    for (int i = 0; const auto& [piece, refunded] : cases) {
        build(piece, freeCells[i]);
        EXPECT_EQ(island().findPanelAt(freeCells[i++])->getId(), piece.id);
        // The expected sum is carried along, so each price is taken off what the pieces before it
        // left.
        EXPECT_EQ(island().getMoney(), money -= priceOf(piece)) << piece.id;
    }

    chooseDelete();
    // Going backwards leaves the tavern until last, so it still stands, and can be tapped by
    // mistake, while the other pieces are deleted.
    for (int i = std::size(cases) - 1; i >= 0; --i) {
        const auto [piece, refunded] = cases[i];
        aimAt(freeCells[i]);
        // The cursor says what goes, not the finger, which is on the tavern whenever that is in reach.
        const Vec2 onTavern = replay::centerOnScreen(freeCells[0]);
        game().tap((onTavern - screenCenter).length() < 80 ? onTavern : screenCenter);
        // The refund is not paid at the moment of the tap, so it gets a second to arrive.
        game().wait(1);
        EXPECT_TRUE(island().findPanelAt(freeCells[i])->isDummy()) << piece.id;
        EXPECT_FALSE(game().showsPicture("trashcan.png")) << "the cursor still offers to delete " << piece.id;
        // A refund is the full price. Road and bush add 0.
        EXPECT_EQ(island().getMoney(), money += refunded ? priceOf(piece) : 0) << piece.id;
    }

    closeMenu();
    EXPECT_FALSE(mainHud().isSomethingAttached());
    EXPECT_TRUE(mainHud().isMenuEnabled());
    EXPECT_FALSE(island().isTemporaryBuildingActive());
}

TEST_F(BuildMenuTest, ARefundInFlightIsPaidOnceWhenTheMenuCloses) {
    build(tavern, freeCells[0]);
    chooseDelete();
    // Counted with the menu open, as it is again for the last check, so the two counts can be
    // compared.
    const std::size_t hudChildren = mainHud().getChildren().size();
    tapCell(freeCells[0]);
    // The tavern is gone but its price is still on the way, shown by one more child of the HUD.
    // Closing the menu must pay it at once.
    EXPECT_EQ(island().getMoney(), purse - priceOf(tavern));
    EXPECT_EQ(mainHud().getChildren().size(), hudChildren + 1);

    closeMenu();
    EXPECT_EQ(island().getMoney(), purse);
    chooseFromMenu(hud::MainHUD::BUILD);
    // Read again after reopening, since the island may have earned something in between. A second
    // payment would show up as a difference from this sum.
    const int reopenedWith = island().getMoney();
    game().wait(1);
    EXPECT_EQ(island().getMoney(), reopenedWith);
    EXPECT_EQ(mainHud().getChildren().size(), hudChildren) << "the number has not left";
}

TEST_F(BuildMenuTest, ATapOnThePreviewChoosesTheEntryShownAndNoOther) {
    mainHud().enableAllBuildings();
    for (const Piece piece : {Piece{BuildMenu::BUILDINGS, "R::id::buildingCoco"}, tent, road, bush}) {
        tapTab(piece.page);
        if (menu().getSelectedId() != piece.id)
            tapIcon(piece);
        // This point lies on the preview. Tapping it must choose the selected entry, just as a
        // second tap on the icon does.
        game().tap({341, 140});
        ASSERT_FALSE(menu().isCatalogueShown()) << piece.id;
        EXPECT_EQ(menu().getSelectedId(), piece.id);
        EXPECT_EQ(menu().getTemporaryBuilding()->getId(), piece.id);
    }
    // Choosing alone costs nothing; the price is due when the piece is built.
    EXPECT_EQ(island().getMoney(), purse);
}

TEST_F(BuildMenuTest, ATakenCellAFixedBuildingAndTheLastHouseAreRefusedWithAReason) {
    build(tavern, firstHouseCell);
    EXPECT_TRUE(isAnnounced("bottleMessageCantBuildHere"));
    chooseDelete();
    tapCell(firstHouseCell);
    EXPECT_TRUE(isAnnounced("bottleMessageVillageTooSmall"));
    tapCell(harbourCell);
    EXPECT_TRUE(isAnnounced("bottleMessageNotDeletable"));

    // Gives a wrongly granted refund the time to arrive before the money is compared.
    game().wait(1);
    EXPECT_EQ(game().state().buildings, 3);
    EXPECT_EQ(island().getMoney(), purse);
}

TEST_F(BuildMenuTest, APieceThatTheIslandDoesNotTakeCostsNothing) {
    // A decoration asked for as a building: the island puts up no building of that kind.
    menu().chooseBuilding(bush.id);
    tapCell(freeCells[0]);
    EXPECT_EQ(countOf(bush), 0);
    EXPECT_EQ(island().getMoney(), purse);
    EXPECT_TRUE(isAnnounced("bottleMessageCantBuildHere"));
}

TEST_F(BuildMenuTest, ATypeAtItsMaximumIsRefusedOnTheIslandAndInTheCatalogue) {
    for (const auto& [piece, refusal] :
         {std::pair(tavern, "bottleMessageMaxBuildingCount"), std::pair(bush, "bottleMessageMaxDecorationsCount")}) {
        // Chosen while there is still room, because the catalogue refuses a type that has reached
        // its maximum.
        choose(piece);
        const int most = entryOf(piece)->getMaxCount();
        // Fills a block of 6 by 6 cells: place 0 is (6, 2), place 7 is (7, 3) and place 35 is (11,
        // 7). The count is read afresh each time, so a cell that takes nothing is just passed
        // over.
        for (int place = 0; countOf(piece) < most && place < 36; ++place) {
            const GridIndex cell{6 + place / 6, 2 + place % 6};
            if (piece.page == BuildMenu::TREES)
                island().addPlantOnGridIndex(cell, piece.id, false);
            else
                island().addBuildingOnGridIndex(cell, piece.id, false);
        }
        // This cell, (15, 6), lies outside the filled block, so the refusal comes from the count
        // and not from a taken cell.
        tapCell(freeCells[1]);
        EXPECT_TRUE(isAnnounced(refusal));
        EXPECT_EQ(countOf(piece), most);

        // The first announcement has to be gone, or the check in the catalogue below would be met
        // by the old one.
        ASSERT_TRUE(game().waitUntil([&] { return !isAnnounced(refusal); }, 120));
        choose(piece);
        EXPECT_TRUE(menu().isCatalogueShown());
        EXPECT_TRUE(isAnnounced(refusal));
    }
}

TEST_F(BuildMenuTest, OnlyWhatIsUnlockedAndAffordableCanBeChosen) {
    // The tap on a locked entry leaves the selection on the tavern.
    tapIcon({BuildMenu::BUILDINGS, "R::id::buildingSpa"});
    EXPECT_EQ(menu().getSelectedId(), tavern.id);

    // One coin short keeps the catalogue open, while the exact price is enough.
    island().setMoney(priceOf(tavern) - 1);
    choose(tavern);
    EXPECT_TRUE(menu().isCatalogueShown());

    island().setMoney(priceOf(tavern));
    build(tavern, freeCells[0]);
    EXPECT_EQ(island().getMoney(), 0);
    EXPECT_TRUE(menu().isCatalogueShown()) << "there is no gold for a second one";

    // The gift for an empty chest waits for the menu to close, and comes once.
    EXPECT_FALSE(game().showsText(localized("money-boost-title")));
    closeMenu();
    // The chest is emptied twice. The first time the gift equals the tavern's price, the second
    // time nothing comes.
    for (const int gift : {priceOf(tavern), 0}) {
        island().setMoney(0);
        dismissStory();
        EXPECT_NEAR(island().getMoney(), gift, priceOf(tavern) / 4) << "but for what a visit brings in";
    }
}

TEST_F(BuildMenuTest, AMouseThatNeverMovesWhilePressedCanBuildAfterAMissOrADragInTheMargin) {
    choose(road);
    aimAt(freeCells[0]);
    // A tap away from the cursor builds nothing, and must not stop the next tap from building.
    game().tap({120, 240});
    EXPECT_EQ(island().getMoney(), purse);
    game().tap(screenCenter);
    EXPECT_EQ(island().getMoney(), purse - priceOf(road));
    game().tap(screenCenter);
    EXPECT_FALSE(isAnnounced("bottleMessageCantBuildHere")) << "a double click is one tap";

    // The drag starts at x = 10, in the margin of the screen, and still has to move the island.
    aimAt(freeCells[3], {10, 150});
    game().tap(screenCenter);
    // Two roads are paid for, so the second tap of the double click cost nothing.
    EXPECT_EQ(island().getMoney(), purse - 2 * priceOf(road));
}

TEST_F(BuildMenuTest, APinchWithOneFingerAtRestDeletesNothing) {
    using engine::TouchPhase;
    build(tavern, freeCells[0]);
    chooseDelete();
    aimAt(freeCells[0]);

    engine::TouchScreen glass;
    // Finger 0 rests on the cursor, right above the tavern, without moving. Its release would pass
    // for a tap if the second finger were not taken into account.
    glass.report(TouchPhase::Began, {{0, screenCenter}});
    glass.report(TouchPhase::Began, {{1, {280, 160}}});
    glass.report(TouchPhase::Moved, {{1, {300, 160}}});
    glass.report(TouchPhase::Ended, {{1, {300, 160}}});
    glass.report(TouchPhase::Ended, {{0, screenCenter}});
    EXPECT_EQ(countOf(tavern), 1);
}

} // namespace
