/*
 * Turns one pirate's data into child sprites in a single pass of the constructor: a framed
 * portrait, the level title and a line of five stat icons. No reference to the pirate is kept, so
 * changed values need a new object.
 */
#include "hud/windows/PirateOverview.h"

#include "adapter/entity/Text.h"
#include "app/Shortcuts.h"
#include "creatures/Pirate.h"
#include "hud/IconSet.h"
#include "hud/windows/PirateStatIcon.h"

namespace {

constexpr float top = 85;

} // namespace

PirateOverview::PirateOverview(const creatures::Pirate& pirate) {
    addPirateIcon(pirate);
    addPirateTitleAndLevel(pirate);
    addStats(pirate);
}

void PirateOverview::addPirateIcon(const creatures::Pirate& pirate) {
    const auto frame = add<Sprite>(106, top, picture("detailMiniIconBack.png"));
    // The portrait is one tile of the pirate's own sheet. As a child of the frame it is placed
    // from the frame's corner, two points above its top edge.
    frame->add<TiledSprite>(6, -2, pirate.getTextureRegion())->setCurrentTileIndex(creatures::Pirate::portraitTile);
}

void PirateOverview::addPirateTitleAndLevel(const creatures::Pirate& pirate) {
    tinted(add<Text>(143, 96, normalFont(), pirate.getLevelString(), 12, 70, HAlign::Left, VAlign::Center),
           colors::black);
}

void PirateOverview::addStats(const creatures::Pirate& pirate) {
    // The columns are 24 points apart, from 260 to 260 + 4 * 24 = 356.
    add<PirateStatIcon>(260, top, IconSet::STAMINA, pirate.getStamina());
    add<PirateStatIcon>(284, top, IconSet::POWER, pirate.getPower());
    add<PirateStatIcon>(308, top, IconSet::DEXTERITY, pirate.getDexterity());
    add<PirateStatIcon>(332, top, IconSet::LUCK, pirate.getLuck());
    add<PirateStatIcon>(356, top, IconSet::SAILING, pirate.getSailing());
}
