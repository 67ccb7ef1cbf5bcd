#pragma once

#include "adapter/entity/Sprite.h"

namespace creatures::stats {

/// What floats up from a fighter: the damage taken, and the signs of a block or a critical hit.
class HitMessage : public Sprite {
public:
    enum Kind { BLOCK, CRITICAL };

    HitMessage();

    void setMonster(bool value) { monster = value; }
    void addDamage(int amount);
    void showAction(Kind kind);

private:
    Shared<Sprite> criticalIcon;
    Shared<Sprite> blockIcon;
    bool monster = false;
};

} // namespace creatures::stats
