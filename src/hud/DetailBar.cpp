/*
 * Shows one object at a time in a strip that slides in and out. The attach methods for a pirate,
 * plant or building skip an object that is already shown, then go through present, which clears
 * the old content, sets picture and texts, fits the heights and starts the slide. Icons are
 * appended only after that, because present empties the icon row. The shown object is held weakly,
 * so the bar does not keep it alive, and the early exits and refresh all depend on that reference.
 */
#include "hud/DetailBar.h"

#include "app/Shortcuts.h"
#include "creatures/Pirate.h"
#include "creatures/Ship.h"
#include "engine/Actions.h"
#include "engine/LineBreaks.h"
#include "hud/IconSet.h"
#include "hud/MainHUD.h"
#include "pools/IconPool.h"
#include "structures/Building.h"
#include "structures/Plant.h"

using namespace engine::actions;

namespace hud {
namespace {

constexpr float awayY = -100;
constexpr float margin = 10;
constexpr float widestInfo = 200;
/// The icon in the middle of the top bar hangs into this one.
constexpr float clearOfTopIconX = 266;

} // namespace

// The resting height is cut to a whole number, so 39.5 becomes 39.
DetailBar::DetailBar(float topBarHeight) : restY(static_cast<int>(topBarHeight + visibleArea().y)) {
    Sprite::setPosition(visibleArea().x, awayY);
    background = add<Sprite>(0, 0, designSize.width, 39, icons().getHudDetailBack());
    add<Sprite>(1, 3, picture("detailMiniIconBack.png"));
    title = MainHUD::createBoldText(35, 2, "");
    Sprite::attachChild(title);
    // With the visible right edge at 440 this gives 440 - 10 - 266 = 164; from 476 on, the cap of
    // 200 applies.
    const float infoWidth = std::min(widestInfo, visibleArea().right() - margin - clearOfTopIconX);
    info =
        tinted(add<Text>(visibleArea().width - margin, 2, normalFont(), "", 13, infoWidth, HAlign::Right, VAlign::Top),
               colors::black);
    numbers = add<IconSet>(35, 17, engine::Vec2{55, 0});
}

void DetailBar::attachPirate(const Shared<creatures::Pirate>& pirate) {
    if (getShown() == pirate)
        return;
    const auto figure = make<TiledSprite>(8, 2, pirate->getTextureRegion());
    figure->setCurrentTileIndex(creatures::Pirate::portraitTile);
    present(pirate, figure, pirate->getName(), pirate->getLevelString());
    numbers->setPirate(pirate);
}

void DetailBar::attachShip(const Shared<creatures::Ship>& ship) {
    if (getShown() != ship)
        present(ship, ship->getMiniIcon(), ship->getName(),
                engine::joinWords(localized("shipSeats"), toString(ship->getSeats())));
}

void DetailBar::attachPlant(const Shared<structures::Plant>& plant) {
    if (getShown() == plant)
        return;
    presentPanel(plant);
    numbers->icon(IconSet::VALUE, plant->getAdditionalAttraction());
}

void DetailBar::attachBuilding(const Shared<structures::Building>& building) {
    if (getShown() == building)
        return;
    presentPanel(building);
    hub().getSoundPool()->playBuildingSound(building->getId());

    const structures::Building::Attributes& yields = building->getAttributes();
    // A threshold of 0 means there is no bonus. With a threshold of 50, sailing 2 and sailingBonus
    // 1, a building worth 60 shows +3 and one worth 40 shows +2.
    const bool earnsBonus = yields.minBonusValue != 0 && building->getValue() >= yields.minBonusValue;
    const auto effect = [&](const char* icon, int amount, int bonus = 0) {
        numbers->buildingIcon(icon, amount + (earnsBonus ? bonus : 0));
    };
    // Goes through icon, not buildingIcon, so the value appears without a plus sign and even when
    // it is 0.
    numbers->icon(IconSet::VALUE, building->getValue());
    effect(IconSet::POWER, yields.power);
    effect(IconSet::DEXTERITY, yields.dexterity);
    effect(IconSet::LUCK, yields.luck);
    effect(IconSet::SAILING, yields.sailing, yields.sailingBonus);
    effect(IconSet::XP, yields.xp, yields.xpBonus);
    effect(IconSet::GOLD, yields.gold, yields.goldBonus);
    effect(IconSet::FAME, yields.fame, yields.fameBonus);
    effect(IconSet::STAMINA, yields.stamina, yields.staminaBonus);
}

void DetailBar::refresh(const Shared<creatures::Pirate>& pirate) {
    if (!pirate || getShown() != pirate)
        return;
    // Without this reset attachPirate would see the same pirate and return before reading
    // anything.
    shown.reset();
    attachPirate(pirate);
}

void DetailBar::slideAway() {
    if (!isVisible())
        return;
    // Forgotten at the start of the slide, not at its end, so the same object can be attached
    // again while the bar is still moving.
    shown.reset();
    clearEntityModifiers();
    run(sequence(easeIn(moveTo(0.8f, {getX(), awayY}), 0.8f), hide()));
}

void DetailBar::present(const Shared<Sprite>& object, const Shared<Sprite>& objectPicture, const std::string& name,
                        const std::string& information) {
    // Has to run before portrait is overwritten, since the old picture is found only through that
    // field.
    clearData();
    shown = object;
    portrait = objectPicture;
    if (portrait)
        attachChild(portrait);
    title->setText(name);
    info->setText(information);
    scaleAndOffset();
    slideOut();
}

void DetailBar::presentPanel(const Shared<structures::Panel>& panel) {
    const Shared<Sprite> icon = panel->getIcon();
    if (icon)
        icon->setPosition(0, 2);
    present(panel, icon, panel->getName(), panel->getDescription());
}

void DetailBar::clearData() {
    detachChild(std::exchange(portrait, {}));
    title->setText("");
    info->setText("");
    numbers->clear();
}

void DetailBar::scaleAndOffset() {
    // The texts must be set by now. A height of 16 gives a background of 39 and icons at 17, the
    // constructor's values; a height of 48 gives 71 and 49.
    const float textHeight = std::max(title->getHeight(), info->getHeight());
    background->setSize(designSize.width, textHeight + 23);
    numbers->setPosition(numbers->getX(), textHeight + 1);
}

void DetailBar::slideOut() {
    setVisible(true);
    // Drops a slide-away that is still running, whose last step would hide the bar again.
    clearEntityModifiers();
    run(easeBounceOut(moveTo(0.7f, {getX(), float(restY)})));
}

} // namespace hud
