#pragma once

#include "adapter/entity/AnimatedSprite.h"
#include "adapter/entity/modifier/PathModifier.h"

namespace structures {
class Panel;
}

namespace creatures {

/// A character with health and a name that stands on the island's grid and can walk over it.
/// setPosition and getPosition speak of its feet; getX and getY of its sprite.
class Being : public AnimatedSprite {
public:
    Being(float x, float y, const Shared<TiledTextureRegion>& region);

    using Sprite::setPosition;
    void setPosition(float x, float y) override;
    engine::Vec2 getPosition() const override { return Sprite::getPosition() + feetOffset; }
    /// Puts the feet on the point, and returns where that puts the sprite.
    util::Point centerSprite(const util::Point& point);
    util::Point centerSprite(float x, float y) { return centerSprite({x, y}); }
    const util::Point& getCenterPoint() const { return centerPoint; }
    void setCenterPoint(const util::Point& point) { centerPoint = point; }
    void setCurrentTileIndex(int index) override;

    const std::string& getName() const { return name; }
    void setName(const std::string& value) { name = value; }
    bool Equals(const Being* other) const { return other == this; }

    /// The most health there can be. Changing it keeps the health's share. Like every stat it stops at 16 bits.
    int getStamina() const { return stamina; }
    void setStamina(int value);
    void alterStamina(int change) { setStamina(stamina + change); }
    int getHealth() const { return health; }
    void setHealth(int value);
    void alterHealth(int change);

    /// The panel stood on, or last set out from; empty before the character has been placed.
    const Shared<structures::Panel>& getWhereabouts() const { return whereabouts; }
    void setWhereabouts(const Shared<structures::Panel>& panel) { whereabouts = panel; }
    /// False, and nothing changes, when there is no way there.
    bool goToPanel(const Shared<structures::Panel>& target);
    void addPanelToPath(const Shared<structures::Panel>& panel) { path.push_back(panel); }
    bool moveAlongPath();
    bool isWalking() const { return !path.empty(); }
    void setHighSpeed() { secondsPerPanel = 0.5f; }
    void setNormalSpeed() { secondsPerPanel = 1; }

    /// A tap shows the character in the detail bar.
    bool onAreaTouched(const TouchEvent& event) override;

protected:
    void stopEverything();
    IPathModifierListener createPathModifierListener();
    /// Before a walk that starts in a building.
    virtual void onWentOut() {}
    virtual void onPathStarted();
    virtual void onPathFinished();

    /// The walk under way, its start first.
    std::vector<Shared<structures::Panel>> path;
    engine::Vec2 feetOffset{-3, 15};

private:
    void onPathWaypointStarted();
    void onPathWaypointFinished();
    void animateWalk(int firstFrame);

    std::string name;
    short stamina = 0;
    short health = 0;
    util::Point centerPoint;
    Shared<structures::Panel> whereabouts;
    float secondsPerPanel = 1;
    /// The first frame of the walking cycle for each panel of the path.
    std::vector<int> walkDirections;
    std::size_t waypointIndex = 0;
};

} // namespace creatures
