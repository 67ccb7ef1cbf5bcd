#pragma once

#include "creatures/Being.h"

namespace creatures {

/// The player's ship: it takes the crew out of the harbour, and brings it back.
class Ship : public Being {
public:
    static constexpr engine::Vec2 homeCoordinates{321, 1031};

    explicit Ship(const Shared<TiledTextureRegion>& region) : Being(0, 0, region) {}

    void init(const std::string& shipType);
    const std::string& getType() const { return type; }
    int getSeats() const { return seats; }
    /// Only the low 8 bits count.
    void setSeats(int count) { seats = static_cast<std::uint8_t>(count); }
    const Shared<TiledSprite>& getMiniIcon() const { return miniIcon; }
    void setMiniIcon(const Shared<TiledSprite>& icon) { miniIcon = icon; }

    /// Once out of sight, it hands the island's next quest to the HUD.
    void sailAway();
    /// Once moored, it has the island finish the quest.
    void sailHome();

private:
    void startIdleAnimation();
    void startSailingAnimation();
    void stopSailingAnimation();
    void startSailingModifier();
    static void startQuest();
    static void releasePirates();

    std::string type;
    std::uint8_t seats = 0;
    Shared<TiledSprite> miniIcon;
};

} // namespace creatures
