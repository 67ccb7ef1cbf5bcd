#pragma once

#include "engine/Node.h"
#include "util/Shared.h"

class Sprite;
class TacticsGridSquare;

namespace creatures {
class Pirate;
}

/// Carries a dragged pirate over the formation map. It points a wedge at the square that the pirate would land on,
/// and previews the swap with whoever stands there. Points are in the map's coordinates.
class TacticsPirateMover : public engine::Node {
public:
    using Squares = std::vector<Shared<TacticsGridSquare>>;

    /// There must be at least one placeable square.
    TacticsPirateMover(Shared<creatures::Pirate> pirate, Squares placeable, Shared<TacticsGridSquare> origin,
                       engine::Vec2 touch);

    const Shared<creatures::Pirate>& getPirate() const { return pirate; }
    void dragTo(engine::Vec2 touch);
    void attachPirateToNearestSquare();

protected:
    void draw(engine::Canvas& canvas, const engine::Transform& toScene) override;

private:
    const Shared<TacticsGridSquare>& getNearestSquare() const;

    Shared<creatures::Pirate> pirate;
    Squares placeable;
    Shared<TacticsGridSquare> origin;
    /// The square whose pirate stands on the origin for the time being.
    Shared<TacticsGridSquare> displaced;
    Shared<Sprite> marker;
    engine::Vec2 grabOffset;
};
