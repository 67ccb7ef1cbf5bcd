#pragma once

#include "structures/Building.h"
#include "support/NewGameTest.h"

#include <initializer_list>

/// A new island whose story is over, so that no message ever holds it up. The player's pirate rests at home.
class VillageTest : public NewGameTest {
protected:
    using Cell = util::GridIndex;

    static constexpr const char* house = "R::id::buildingHouse00";
    static constexpr const char* tavern = structures::Building::tavernId;
    static constexpr const char* diner = "R::id::buildingDiner";
    static constexpr const char* bush = "R::id::floweredBush";
    static constexpr const char* road = "R::id::road";

    void SetUp() override;

    /// Free of charge, and ready at once unless animated. Returns what stands on the cell afterwards.
    static Shared<structures::Panel> build(const std::string& typeId, const Cell& cell, bool animated = false);
    static void buildRoads(std::initializer_list<Cell> cells);
    /// Does what the deleting cursor does.
    static bool demolish(const Cell& cell);
    static Shared<structures::Building> buildingAt(const Cell& cell);

    /// Whether the pirate came to that state in time.
    [[nodiscard]] bool waitFor(const creatures::Pirate& pirate, creatures::Pirate::RoundState state);
    /// Whether the week ended in time.
    [[nodiscard]] bool waitForNextWeek();

    /// Brings a point of the map to the middle of the screen.
    static void lookAt(engine::Vec2 mapPoint);
};
