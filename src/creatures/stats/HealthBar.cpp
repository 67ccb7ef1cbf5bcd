/*
 * Keeps its own copy of a fighter's health and turns it into the bar's height and colour. setBar()
 * must come before update(), since without a maximum the bar is drawn empty.
 */
#include "creatures/stats/HealthBar.h"

#include "engine/Actions.h"

namespace creatures::stats {
namespace {

constexpr Color healthy{0.1f, 1, 0};
constexpr Color hurt{0.9f, 0.9f, 0.1f};
constexpr Color dying{1, 0, 0};
/// Shares of the full health.
constexpr float healthyFrom = 0.6f;
constexpr float hurtFrom = 0.3f;

} // namespace

HealthBar::HealthBar() : Sprite(0, 0, picture("health_bar.png")) {
    setAnchor(0, 1);
}

void HealthBar::setBar(int maximumHealth, int health, bool animated) {
    maximum = float(maximumHealth);
    current = float(health);
    update(0, animated);
}

void HealthBar::update(int damage, bool animated) {
    current -= float(damage);
    // Damage beyond the last point is held at 0, as a negative scale would flip the bar. 20 of 40
    // gives 0.5: yellow, at half height.
    const float share = maximum > 0 ? std::max(current / maximum, 0.f) : 0;
    setColor(share >= healthyFrom ? healthy : share >= hurtFrom ? hurt : dying);
    if (animated)
        run(engine::actions::scaleTo(0.3f, {1, share}));
    else
        getNode()->setScale({1, share});
}

} // namespace creatures::stats
