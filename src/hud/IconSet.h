#pragma once

#include "adapter/entity/Sprite.h"

#include <string>

namespace creatures {
class Pirate;
class Warrior;
} // namespace creatures

/// A row or column of small pictures, each with a short text beside it.
class IconSet : public Sprite {
public:
    static constexpr const char* STAMINA = "iconStamina.png";
    static constexpr const char* POWER = "iconPower.png";
    static constexpr const char* DEXTERITY = "iconDexterity.png";
    static constexpr const char* LUCK = "iconLuck.png";
    static constexpr const char* SAILING = "iconSailing.png";
    static constexpr const char* FAME = "iconFame.png";
    static constexpr const char* GOLD = "iconGold.png";
    static constexpr const char* VALUE = "iconValue.png";
    static constexpr const char* XP = "iconXp.png";

    /// Each entry lies one step from the entry before it.
    IconSet(float x, float y, engine::Vec2 step);

    void iconWithText(const std::string& pictureFile, const std::string& text);
    void icon(const std::string& pictureFile, int value);
    /// An effect: shown with its sign, and left out when it is 0.
    void buildingIcon(const std::string& pictureFile, int value);
    /// Appends stamina, power, dexterity and luck.
    void setWarrior(const Shared<creatures::Warrior>& warrior);
    /// Appends a warrior's four, then sailing and experience.
    void setPirate(const Shared<creatures::Pirate>& pirate);
    void clear() { detachChildren(); }

private:
    engine::Vec2 step;
};
