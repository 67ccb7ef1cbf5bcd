/*
 * Builds a line of picture and text pairs, placing each by the number of children already there.
 * The set methods only append, so a caller that wants new values clears first.
 */
#include "hud/IconSet.h"

#include "adapter/entity/Text.h"
#include "app/Shortcuts.h"
#include "creatures/Pirate.h"

namespace {

constexpr float entryHeight = 16;

} // namespace

IconSet::IconSet(float x, float y, engine::Vec2 step) : step(step) {
    Sprite::setPosition(x, y);
}

void IconSet::iconWithText(const std::string& pictureFile, const std::string& text) {
    // Every child counts as an entry: with a step of 55 across, the third lands at 110.
    const engine::Vec2 place = step * float(getChildren().size());
    const auto entry = add<Sprite>();
    entry->add<Sprite>(0, 0, picture(pictureFile));
    tinted(entry->add<Text>(18, 0, normalFont(), text, 13), colors::black);
    entry->setPosition(place);
    getNode()->setSize({place.x, place.y + entryHeight});
}

void IconSet::icon(const std::string& pictureFile, int value) {
    iconWithText(pictureFile, toString(value));
}

void IconSet::buildingIcon(const std::string& pictureFile, int value) {
    // Only the plus needs adding, as a negative number brings its own sign: 5 becomes +5, -3 stays
    // -3.
    if (value != 0)
        iconWithText(pictureFile, (value > 0 ? "+" : "") + toString(value));
}

void IconSet::setWarrior(const Shared<creatures::Warrior>& warrior) {
    icon(STAMINA, warrior->getStamina());
    icon(POWER, warrior->getPower());
    icon(DEXTERITY, warrior->getDexterity());
    icon(LUCK, warrior->getLuck());
}

void IconSet::setPirate(const Shared<creatures::Pirate>& pirate) {
    setWarrior(pirate);
    icon(SAILING, pirate->getSailing());
    icon(XP, pirate->getXp());
}
