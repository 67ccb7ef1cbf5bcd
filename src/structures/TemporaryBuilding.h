#pragma once

#include "structures/Panel.h"

namespace structures {

/// The placing cursor: a half-transparent piece that turns red where it cannot be built.
/// It must be given its panel before anything but deactivate() is called.
class TemporaryBuilding : public ITouchArea {
public:
    /// Shows the panel on the island.
    void setBuilding(const Shared<Panel>& panel);
    const Shared<Panel>& getBuilding() const { return building; }
    const std::string& getId() const { return building->getId(); }
    const util::GridIndex& getGridIndex() const { return building->getIndex(); }
    void setGridIndex(const util::GridIndex& cell) { building->setIndex(cell); }
    void setCenter(const util::Point& point);
    /// Snaps the cursor to the cell on which that panel stands.
    void setTemporaryPanelPosition(const Panel& below);

    bool isBuildable() const;
    /// The build menu does the building; only the deleting cursor has work to do here.
    virtual bool doBuild() { return true; }
    /// Takes the cursor off the island.
    void deactivate();

    bool contains(float x, float y) override { return building->contains(x, y); }
    util::Point convertSceneToLocalCoordinates(float x, float y) override;
    util::Point convertLocalToSceneCoordinates(float x, float y) override;
    bool onAreaTouched(const TouchEvent& /*event*/) override { return false; }

protected:
    static constexpr Color refusedTint{1, 0.2f, 0.2f};

    /// Empty while the cursor floats between cells.
    Shared<Panel> getPanelBelow() const;
    virtual void setBuildableColour();

private:
    Shared<Panel> building;
};

} // namespace structures
