// What stands on the island only to be looked at: the boardwalks, the trees along the shore and the crab.

#include "app/Shortcuts.h"
#include "engine/Actions.h"
#include "island/GameScene.h"
#include "structures/Plant.h"

using namespace engine::actions;

namespace {

// Display offsets for the two ends of the boardwalk: one is measured from the grid's origin, the
// other from the shipyard's cell.
constexpr engine::Vec2 harborRoadFromGridOrigin{448, 288};
constexpr engine::Vec2 harborRoadFromShipyard{-64, -32};

struct SceneryPlant {
    const char* typeId = "";
    engine::Vec2 position;
};

// Positions are scene coordinates, not grid cells, and the plants are added in this order.
constexpr SceneryPlant sceneryPlants[] = {
    {"R::id::tree07", {-128, 1018}}, {"R::id::tree07", {-220, 976}}, {"R::id::tree05", {-263, 957}},
    {"R::id::tree07", {-198, 881}},  {"R::id::tree06", {-243, 817}}, {"R::id::tree07", {-140, 758}},
    {"R::id::tree07", {-104, 740}},  {"R::id::tree06", {-30, 712}},  {"R::id::tree06", {212, 732}},
    {"R::id::tree05", {244, 754}},   {"R::id::rocks", {282, 769}},   {"R::id::tree06", {302, 782}},
    {"R::id::tree06", {337, 797}},   {"R::id::tree07", {370, 812}},  {"R::id::tree05", {362, 874}},
    {"R::id::tree07", {337, 935}},   {"R::id::tree07", {46, 1008}},  {"R::id::tree07", {80, 1027}},
};

/// It fidgets on the beach, and plays another animation when it is touched.
class Crab : public AnimatedSprite {
public:
    // The sheet is 14 tiles in one row: the idle animation takes the first ones, the touched
    // animation those from 8 on.
    Crab() : AnimatedSprite(-110, 1032, picture("Crab_SpriteSheet.png", 14, 1)) { idle(); }

    bool onAreaTouched(const TouchEvent& event) override {
        if (event.isDown()) {
            // Running modifiers go first, or repeated touches would pile up sequences that fight
            // over the same sprite.
            clearEntityModifiers();
            // One duration for each touched tile: 13 - 8 = 5 entries. A change to the tile range
            // needs a change here too.
            const std::vector<int> milliseconds{4000, 1000, 500, 250, 150};
            const auto crabOnAnimationFinished = [this] { idle(); };
            // The touched animation ends, so the closing call has to set the crab idling again.
            run(sequence(buildAnimation(milliseconds, firstTouchedTile, endOfTouchedTiles),
                         call(crabOnAnimationFinished)));
        }
        // The crab reacts but does not claim the touch.
        return false;
    }

private:
    static constexpr int idleMilliseconds = 150;
    static constexpr int endOfIdleTiles = 7;
    static constexpr int firstTouchedTile = 8;
    static constexpr int endOfTouchedTiles = 13;

    void idle() { animate(idleMilliseconds, 0, endOfIdleTiles, true); }
};

} // namespace

// Lays the same picture twice. The second piece follows the shipyard's cell setting, so moving
// that cell moves it along, while the first stays with the grid.
void GameScene::addHarborRoad() {
    const engine::Vec2 shipyard = gridToDisplay(getCellSetting("gameOptionShipyardGridIndex"));
    for (const engine::Vec2 corner : {getGridOrigin() + harborRoadFromGridOrigin, shipyard + harborRoadFromShipyard})
        add<Sprite>(corner.x, corner.y, picture(localized("harborRoadFile")));
}

void GameScene::addSceneDecoration() {
    // Of the scenery added here, the crab alone is registered for touches.
    registerTouchArea(add<Crab>());
    for (const SceneryPlant& plant : sceneryPlants)
        add<structures::Plant>(plant.typeId, plant.position);
}
