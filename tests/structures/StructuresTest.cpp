/*
 * Tests roads, buildings and plants on a running island: how they join, what they add to each
 * other's value, and where they may be built or deleted. The fixture's build() and demolish()
 * change the island, and the tests then read the outcome from panels, picture tiles and announced
 * messages. Cells are given as row and column in staggered rows, so {10, 3} touches {9, 2}, {9,
 * 3}, {11, 2} and {11, 3}.
 */
#include "creatures/Seagull.h"
#include "engine/Picture.h"
#include "factories/PanelFactory.h"
#include "hud/InfoMessage.h"
#include "hud/MainHUD.h"
#include "structures/Plant.h"
#include "structures/Road.h"
#include "structures/TemporaryDelete.h"
#include "structures/building/House.h"
#include "support/Readings.h"
#include "support/VillageTest.h"
#include "util/Backtracker.h"

using namespace structures;

namespace {

class Structures : public VillageTest {
protected:
    // Turns the part of the picture that is shown into a tile number from 0 to 15. A tile in
    // column 1 and row 2 from the top gives 1 + 4 * (3 - 2) = 5. The cast throws if the panel's
    // node is not a picture.
    static int roadTile(const Cell& cell) {
        constexpr int side = 4;
        const engine::Rect tile = dynamic_cast<engine::Picture&>(*island().findPanelAt(cell)->getNode()).getSource();
        // Tiles count from the file's last row.
        return static_cast<int>(tile.x / tile.width + side * (side - 1 - tile.y / tile.height));
    }

    // Asks the building cursor without building anything. The answer is read while the cursor is
    // still active, and the cursor is then put away so that the next probe starts afresh.
    static bool canBuild(const std::string& typeId, const Cell& cell) {
        TemporaryBuilding cursor;
        cursor.setBuilding(factories::PanelFactory::s_instance->createBuilding(typeId));
        cursor.setGridIndex(cell);
        const bool allowed = cursor.isBuildable();
        cursor.deactivate();
        return allowed;
    }
};

TEST_F(Structures, RoadsJoinUpAndPartAgain) {
    buildRoads({{9, 2}, {11, 3}, {10, 3}});
    // The tile number is a sum over the joined sides: 1 for up-left, 4 for down-right and 8 for
    // down-left. Here up-left and down-right give 5, and the road added at {11, 2} makes it 13.
    EXPECT_EQ(roadTile({10, 3}), 5);
    EXPECT_EQ(roadTile({9, 2}), 4);
    EXPECT_EQ(roadTile({11, 3}), 1);
    build(road, {11, 2});
    EXPECT_EQ(roadTile({10, 3}), 13);

    ASSERT_TRUE(demolish({10, 3}));
    for (const Cell& cell : {Cell{9, 2}, Cell{11, 3}, Cell{11, 2}})
        EXPECT_EQ(roadTile(cell), 0);
    EXPECT_TRUE(canBuild(tavern, {10, 3}));
}

TEST_F(Structures, ADeletedRoadThatIsStillHeldDoesNotDisturbItsNeighbours) {
    // A pirate's walk holds its panels like this.
    const auto ground = island().findPanelAt({9, 2});
    // The pointer keeps the deleted panel alive while the roads are rebuilt. Without it the case
    // under test would not arise, though nothing reads it.
    const auto deleted = build(road, {10, 3});
    demolish({10, 3});
    buildRoads({{9, 2}, {8, 2}, {9, 3}, {10, 3}});

    EXPECT_TRUE(island().findPanelAt({9, 2})->isConnected(island().findPanelAt({8, 2})));
    EXPECT_EQ(roadTile({9, 2}), 5);
}

TEST_F(Structures, ABuildingJoinsOnlyOneRoadAndWalksFollowIt) {
    buildRoads({{11, 2}, {9, 3}});
    // Roads already lie down-left and up-right of the tavern. It joins the first alone, and the
    // road laid beside it later gets no link, hence tile 0.
    const auto building = build(tavern, {10, 3});
    build(road, {11, 3});
    EXPECT_EQ(building->getConnections(), (Panel::Connections{false, false, false, true}));
    EXPECT_EQ(roadTile({11, 3}), 0);

    buildRoads({{12, 3}, {12, 4}});
    const auto route = util::Backtracker::backTrack(building, island().getShipyard());
    // Guards the index and the iterator range below; both ends are buildings and are left out of
    // the road check.
    ASSERT_GT(route.size(), 2u);
    EXPECT_EQ(route[1], island().findPanelAt({11, 2}));
    EXPECT_TRUE(std::all_of(route.begin() + 1, route.end() - 1, [](const auto& step) { return !!as<Road>(step); }));
}

TEST_F(Structures, OnlyAWalledInBuildingIsReportedAsUnconnected) {
    // These are all four neighbours of {10, 3}, so the tavern has no side left for a road.
    for (const Cell& cell : {Cell{9, 2}, Cell{9, 3}, Cell{11, 2}, Cell{11, 3}})
        build(house, cell);
    EXPECT_FALSE(isAnnounced("notConnectedBuildings"));
    build(tavern, {10, 3});
    EXPECT_TRUE(isAnnounced("notConnectedBuildings"));
}

class StructuresInJapanese : public Structures {
protected:
    // Options must be set in the constructor, because SetUp() starts the game with them.
    StructuresInJapanese() { options.language = "ja"; }
};

TEST_F(StructuresInJapanese, AnUnconnectedBuildingsNameRunsOnIntoTheSentenceWithoutAGap) {
    for (const Cell& cell : {Cell{9, 2}, Cell{9, 3}, Cell{11, 2}, Cell{11, 3}})
        build(house, cell);
    const std::string name = as<Building>(build(tavern, {10, 3}))->getName();
    // The whole message is compared, since isAnnounced() checks just the ending and would miss a
    // space after the name.
    const std::string message = name + localized("notConnectedBuildings");
    EXPECT_TRUE(std::ranges::any_of(mainHud().getInfoMessage()->getMessages(), [&](const Shared<Text>& shown) {
        return shown->getText() == message;
    })) << message;
}

TEST_F(Structures, PlantsRaiseTheValueOfTheBuildingsAroundThemWhileTheyStand) {
    const int attraction = as<Plant>(build(bush, {8, 3}))->getAdditionalAttraction();
    ASSERT_GT(attraction, 0);
    // A tavern away from the bushes gives the value without any bonus.
    const int plain = as<Building>(build(tavern, {13, 1}))->getValue();
    const auto building = as<Building>(build(tavern, {10, 3}));
    EXPECT_EQ(building->getValue(), plain + attraction);
    build(bush, {10, 4});
    // This bush stands two columns away and adds nothing; the ones at {8, 3} and {10, 4} make up
    // the two bonuses.
    build(bush, {10, 5});
    EXPECT_EQ(building->getValue(), plain + 2 * attraction);
    demolish({8, 3});
    EXPECT_EQ(building->getValue(), plain + attraction);

    reload();
    // Looked up again, because reload() loads the game anew and the earlier pointer belongs to the
    // island before it.
    EXPECT_EQ(buildingAt({10, 3})->getValue(), plain + attraction);
    buildingAt({10, 3})->addValue(1000);
    // However much is added, the value stops at 127.
    EXPECT_EQ(buildingAt({10, 3})->getValue(), 127);
}

TEST_F(Structures, APieceNeedsFreeBuildingLandAndRoomUnderItsLimit) {
    int cells = 0;
    for (const auto& row : island().getGrid())
        for (const auto& panel : row)
            cells += canBuild(bush, panel->getIndex());
    // The harbour, the shipyard and two roads lie off the building land.
    EXPECT_EQ(cells + island().getBuildings().size() + island().getRoads().size() - 4, 96u);

    const int limit = build(tavern, {8, 1})->getMaxCount();
    // One tavern stands already, so the loop brings their number exactly to the limit. {10, 3}
    // stays empty throughout, so the last refusal is due to the limit and not to the cell.
    for (int count = 1; count < limit; ++count) {
        EXPECT_TRUE(canBuild(tavern, {10, 3}));
        build(tavern, {8, 1 + count});
    }
    EXPECT_FALSE(canBuild(tavern, {10, 3}));
}

TEST_F(Structures, TheHarbourAndTheLastThreeBuildingsStay) {
    // Kept as a cell, since the captain has no home to ask once it is deleted.
    const Cell home = captain().getHome()->getIndex();
    EXPECT_FALSE(demolish(home));
    EXPECT_TRUE(isAnnounced("bottleMessageVillageTooSmall"));

    // With one more building the village is no longer too small, so the next two refusals are due
    // to what the harbour and the shipyard are.
    build(tavern, {10, 3});
    EXPECT_FALSE(demolish(island().getBuildingById(Building::harborId)->getIndex()));
    EXPECT_FALSE(demolish(island().getShipyard()->getIndex()));
    EXPECT_TRUE(isAnnounced("bottleMessageNotDeletable"));

    EXPECT_TRUE(demolish(home));
    EXPECT_FALSE(captain().hasHome());
    EXPECT_TRUE(isAnnounced("bottleMessageDeletedHouse"));
}

TEST_F(Structures, ScaffoldingAndCursorsLeaveNothingBehind) {
    const auto countSprites = [] {
        // Seagulls are left out so that their number cannot sway the comparison.
        return std::ranges::count_if(island().getChildren(), [](const auto& child) { return !as<Seagull>(child); });
    };
    const auto before = countSprites();
    const auto site = as<Building>(build(tavern, {16, 5}, true));
    game().step();
    EXPECT_FALSE(captain().canMoveTo(site));
    ASSERT_TRUE(game().waitUntil([&] { return !site->isUnderConstruction(); }, 30));
    EXPECT_EQ(countSprites(), before + 1);

    build(diner, {10, 3}, true);
    // Half a second in, the diner is deleted while its animation may still run; only the finished
    // tavern may remain in the count.
    game().wait(0.5);
    demolish({10, 3});
    EXPECT_EQ(countSprites(), before + 1);
}

} // namespace
