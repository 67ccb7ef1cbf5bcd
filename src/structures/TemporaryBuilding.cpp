/*
 * Carries one panel over the island as a cursor and tints it by whether it may be built there. A
 * move ends in the virtual setBuildableColour(), so a subclass can judge the cell in its own way.
 * The cursor's cell is the index of the held panel; there is no second copy of it here.
 */
#include "structures/TemporaryBuilding.h"

#include "app/Shortcuts.h"
#include "island/GameScene.h"

namespace structures {

namespace {

constexpr float cursorAlpha = 0.7f;
constexpr int zAboveItsRow = 50;

} // namespace

void TemporaryBuilding::setBuilding(const Shared<Panel>& panel) {
    if (building)
        building->detachSelf();
    building = panel;
    building->setAlpha(cursorAlpha);
    building->attachIt();
}

void TemporaryBuilding::setCenter(const util::Point& point) {
    building->setCenter(point);
    // The cast drops the fraction, so a y of 300.7 gives 350.
    building->setZIndex(static_cast<int>(point.getY()) + zAboveItsRow);
    setBuildableColour();
}

void TemporaryBuilding::setTemporaryPanelPosition(const Panel& below) {
    // The index goes first, because setCenter() picks the tint by the cell at that index.
    setGridIndex(below.getIndex());
    setCenter(below.getCenter());
}

Shared<Panel> TemporaryBuilding::getPanelBelow() const {
    return building->isPlaced() ? island().findPanelAt(getGridIndex()) : nullptr;
}

bool TemporaryBuilding::isBuildable() const {
    const auto ground = getPanelBelow();
    // The ground is tested first, as it is null while the panel is not placed.
    return ground && island().mayHoldAnother(*building) && ground->isDummy() && ground->hasConstructibleSurface();
}

void TemporaryBuilding::setBuildableColour() {
    building->setColor(isBuildable() ? colors::white : refusedTint);
}

void TemporaryBuilding::deactivate() {
    // This may run before a panel was given, and also without a game scene. The panel stays held
    // afterwards.
    if (!building)
        return;
    if (const auto scene = hub().getGameScene())
        scene->setTemporaryBuildingActive(false);
    building->setVisible(false);
    building->detachSelf();
}

util::Point TemporaryBuilding::convertSceneToLocalCoordinates(float x, float y) {
    return building->convertSceneToLocalCoordinates(x, y);
}

util::Point TemporaryBuilding::convertLocalToSceneCoordinates(float x, float y) {
    return building->convertLocalToSceneCoordinates(x, y);
}

} // namespace structures
