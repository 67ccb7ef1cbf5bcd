#pragma once

#include "adapter/widgets/UIWindow.h"
#include "app/BosunvaleActivity.h"
#include "quest/BattleScenario.h"

class TacticsGridSquare;
class TacticsPirateMover;

namespace hud {

/// The window in which the crew is dragged into formation before a battle. It places copies of the crew, and it is
/// the copies that fight.
class TacticsMap : public UIWindow {
public:
    static constexpr int rowCount = quest::BattleScenario::NUM_BATTLE_ROWS;
    static constexpr int columnCount = quest::BattleScenario::NUM_PIRATE_COLUMNS;
    /// The front place first.
    using Row = std::array<Shared<TacticsGridSquare>, columnCount>;
    using LayoutHint = BosunvaleActivity::LayoutHint;

    explicit TacticsMap(Scene* scene);

    using UIWindow::show;
    /// Without a battle, the last formation comes back with the crew's present equipment.
    void show(const Shared<quest::BattleScenario>& battle, const LayoutHint& hint);
    void close() override;
    bool onAreaTouched(const TouchEvent& event) override;

    /// Without squares before the first battle.
    const std::array<Row, rowCount>& getGrid() const { return grid; }
    /// A place's top-left corner on the map.
    static engine::Vec2 getTileCoord(int row, int column, bool isPirate);
    /// Sends a fighter to a point of the map, where it hops twice.
    static void moveFighter(Sprite& fighter, engine::Vec2 point);

private:
    Shared<UIButton> addMenuButton(float x, const std::string& labelKey, Callback callback);
    void setBattle(const Shared<quest::BattleScenario>& battle, const LayoutHint& hint);
    void attachPiratesToMap();
    void attachEnemiesToMap();
    void startTimeout();
    void slideAwayMap();
    void slideMapFinished();
    void onEquipmentButtonPress();

    void setupGrid();
    void defaultLayoutPirates(const LayoutHint& hint);
    void updatePirateItems();
    void layoutEnemies();
    bool enemiesNeedRearranging() const;
    bool isTacticsGridRowEmpty(int row) const;

    void onActionDown(const TouchEvent& event);
    void onActionMove(const TouchEvent& event);
    void onActionUp(const TouchEvent& event);
    void liftPirate(const Shared<TacticsGridSquare>& square, engine::Vec2 touchOnMap);
    void dropPirate();
    void fillEmptyPirateGaps();
    std::vector<Shared<TacticsGridSquare>> getPlaceableSquares() const;

    std::array<Row, rowCount> grid;
    Shared<Sprite> background;
    Shared<Sprite> map;
    /// Empty unless a pirate is being dragged.
    std::shared_ptr<TacticsPirateMover> mover;
    Shared<quest::BattleScenario> scenario;
    Shared<UIButton> startFightButton;
    Shared<UIButton> equipmentButton;
    engine::Vec2 touchDownPoint;
    /// The formation is final.
    bool sliding = false;
};

} // namespace hud
