#pragma once

#include "engine/Geometry.h"

#include <iterator>
#include <random>

namespace autoplay {

/// The monkey's own random numbers: drawing one leaves the game's as they are.
class Dice {
public:
    explicit Dice(long seed) : generator(static_cast<std::uint64_t>(seed)) {}

    int below(int count) { return static_cast<int>(generator() % static_cast<unsigned>(count)); }
    bool oneIn(int count) { return below(count) == 0; }
    float between(float low, float high) {
        constexpr int steps = 4096;
        return low + (high - low) * static_cast<float>(below(steps)) / steps;
    }
    engine::Vec2 inside(const engine::Rect& box) { return {between(box.x, box.right()), between(box.y, box.bottom())}; }

    /// The list must not be empty.
    template <class List>
    auto pick(const List& list) {
        return list[below(static_cast<int>(std::ssize(list)))];
    }

private:
    std::mt19937_64 generator;
};

} // namespace autoplay
