#pragma once

#include "adapter/entity/Sprite.h"

namespace creatures {
class Pirate;
}

/// One place of the formation map. The pirate that it holds is the map's child, not its own.
class TacticsGridSquare : public Sprite {
public:
    /// Where a pirate's feet stand.
    static constexpr engine::Vec2 TACTICS_SQUARE_CENTER{17, 24};
    static constexpr engine::Vec2 PIRATE_FEET_ANCHOR{0.34375f, 0.9375f};

    explicit TacticsGridSquare(engine::Vec2 position);

    const Shared<creatures::Pirate>& getPirate() const { return pirate; }
    bool isFree() const { return !pirate; }
    /// The pirate hops over.
    void attachPirate(const Shared<creatures::Pirate>& newcomer);
    Shared<creatures::Pirate> removePirate() { return std::exchange(pirate, {}); }
    /// The square glows while the dragged pirate may be dropped on it.
    void setPlaceable(bool placeable);

private:
    Shared<Sprite> glow;
    Shared<creatures::Pirate> pirate;
};
