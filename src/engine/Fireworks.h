#pragma once

#include "engine/Node.h"

#include <string>

namespace engine {

/// A fountain of coloured sparks. It has a random generator of its own and never draws from the game's.
class Fireworks : public Node {
public:
    struct Settings {
        std::string picture;
        int particles = 0;
        /// Points a second, squared.
        Vec2 gravity;
        /// Points a second along y, so negative is upwards.
        float speed = 0;
        float startSize = 0;
        float startSizeVariance = 0;
    };

    /// It is already emitting.
    static std::shared_ptr<Fireworks> create(const Settings& settings);

    /// Sparks in flight go on.
    void stopEmitting();

protected:
    void draw(Canvas& canvas, const Transform& toScene) override;
};

} // namespace engine
