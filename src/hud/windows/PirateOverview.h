#pragma once

#include "adapter/entity/Sprite.h"

namespace creatures {
class Pirate;
}

/// The strip above the lists of the equipment and inventory windows: portrait, level title and the five stats, as
/// they were when it was made.
class PirateOverview : public Sprite {
public:
    explicit PirateOverview(const creatures::Pirate& pirate);

private:
    void addPirateIcon(const creatures::Pirate& pirate);
    void addPirateTitleAndLevel(const creatures::Pirate& pirate);
    void addStats(const creatures::Pirate& pirate);
};
