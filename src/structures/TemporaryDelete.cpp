#include "structures/TemporaryDelete.h"

#include "app/Shortcuts.h"
#include "factories/PanelFactory.h"
#include "hud/MainHUD.h"
#include "island/GameScene.h"
#include "structures/Building.h"
#include "structures/Plant.h"
#include "structures/Road.h"

namespace structures {

namespace {

constexpr Color allowedTint{0.2f, 1, 0.2f};
constexpr std::size_t smallestVillage = 3;

/// The key of the bottle message that says why the structure has to stay; null when it may go.
const char* findObjection(const Shared<Panel>& structure) {
    if (!structure->isDeletable())
        return "bottleMessageNotDeletable";
    if (as<Building>(structure) && island().getBuildings().size() <= smallestVillage)
        return "bottleMessageVillageTooSmall";
    return nullptr;
}

} // namespace

TemporaryDelete::TemporaryDelete() {
    setBuilding(factories::PanelFactory::createDeletePanel(0, 0));
    trashCan = getBuilding()->add<Sprite>(18, -8, picture("trashcan.png"));
}

bool TemporaryDelete::canDelete(const Shared<Panel>& panel, bool showMessages) {
    if (!panel || panel->isDummy())
        return false;
    const char* objection = findObjection(panel);
    if (objection && showMessages)
        mainHud().addMessage(localized(objection));
    return !objection;
}

void TemporaryDelete::setBuildableColour() {
    const bool allowed = canDelete(getPanelBelow(), false);
    trashCan->setVisible(allowed);
    getBuilding()->setColor(allowed ? allowedTint : refusedTint);
}

bool TemporaryDelete::doBuild() {
    const auto panel = getPanelBelow();
    if (!canDelete(panel, true))
        return false;
    playSound("R::id::fxBuildHouse2");

    // First, so that the pirates plan their walks for the island as it will be.
    island().clearCell(panel->getIndex());
    if (as<Road>(panel))
        island().removeRoad(panel);
    else if (as<Plant>(panel))
        island().removePlant(panel);
    else
        island().removeBuilding(panel);
    panel->onDelete();
    panel->detachSelf();
    panel->clearEntityModifiers();
    setBuildableColour();
    return true;
}

} // namespace structures
