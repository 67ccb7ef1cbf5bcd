#pragma once

#include "adapter/entity/Sprite.h"

namespace creatures {
class Pirate;
}

/// The strip above the lists of the equipment and inventory windows: portrait, level title and the five stats, as
/// they were when it was made.
class PirateOverview : public Sprite {
public:
    /// The tile of a pirate's sheet that the crew windows show.
    static constexpr int portraitTile = 4;

    explicit PirateOverview(const creatures::Pirate& pirate);

private:
    void addPirateIcon(const creatures::Pirate& pirate);
    void addPirateTitleAndLevel(const creatures::Pirate& pirate);
    void addStats(const creatures::Pirate& pirate);
};
