#pragma once

#include "adapter/entity/Sprite.h"

namespace creatures::stats {

/// An upright bar that shrinks, and turns from green through yellow to red, with a fighter's health.
class HealthBar : public Sprite {
public:
    HealthBar();

    void setBar(int maximumHealth, int health, bool animated);
    void update(int damage, bool animated);

private:
    float maximum = 0;
    float current = 0;
};

} // namespace creatures::stats
