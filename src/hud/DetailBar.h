#pragma once

#include "adapter/entity/Text.h"

class IconSet;

namespace creatures {
class Pirate;
class Ship;
} // namespace creatures
namespace structures {
class Building;
class Panel;
class Plant;
} // namespace structures

namespace hud {

/// The strip that drops from under the top bar and describes a tapped pirate, ship, plant or building.
class DetailBar : public Sprite {
public:
    explicit DetailBar(float topBarHeight);

    /// Nothing happens for the object that is already shown.
    void attachPirate(const Shared<creatures::Pirate>& pirate);
    void attachShip(const Shared<creatures::Ship>& ship);
    void attachPlant(const Shared<structures::Plant>& plant);
    void attachBuilding(const Shared<structures::Building>& building);
    /// Reads the pirate's numbers anew, if it is the one shown.
    void refresh(const Shared<creatures::Pirate>& pirate);
    void slideAway();

    /// Empty while the bar is away.
    Shared<Sprite> getShown() const { return shown.lock(); }

private:
    /// Shows the object with its picture and texts, and leaves the icons empty.
    void present(const Shared<Sprite>& object, const Shared<Sprite>& objectPicture, const std::string& name,
                 const std::string& information);
    void presentPanel(const Shared<structures::Panel>& panel);
    void clearData();
    void scaleAndOffset();
    void slideOut();

    int restY = 0;
    Weak<Sprite> shown;
    Shared<Sprite> background;
    Shared<Sprite> portrait;
    Shared<Text> title;
    Shared<Text> info;
    Shared<IconSet> numbers;
};

} // namespace hud
