#pragma once

#include "engine/Node.h"

#include <random>
#include <string>
#include <vector>

namespace engine {

class Texture;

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

private:
    struct Spark {
        Vec2 position;
        Vec2 velocity;
        float size = 0;
        float age = 0;
        Rgb color;
    };

    explicit Fireworks(const Settings& settings);
    void advance(float seconds);
    Spark makeSpark();

    Settings settings;
    std::shared_ptr<Texture> texture;
    std::vector<Spark> sparks;
    std::minstd_rand random;
    bool emitting = true;
    /// Sparks that are due but not yet made; the fraction carries over to the next frame.
    float sparksDue = 0;
};

} // namespace engine
