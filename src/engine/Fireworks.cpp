/*
 * Moves, ages, makes and draws the sparks of one fountain. The action started in create() calls
 * advance(), which changes the list of sparks, and draw() paints that list as it stands. Sparks
 * start at the node's origin and live in its coordinates, so those in flight move with the node.
 */
#include "engine/Fireworks.h"

#include "engine/Actions.h"
#include "engine/Canvas.h"
#include "engine/Texture.h"

#include <array>

namespace engine {
namespace {

constexpr float lifeSeconds = 2;
constexpr float fadeSeconds = 0.6f;
/// Radians to either side.
constexpr float spread = 0.4f;
/// Of the speed.
constexpr float speedVariance = 0.25f;
constexpr std::array<Rgb, 6> colors{
    {{255, 70, 60}, {255, 200, 40}, {70, 220, 90}, {60, 170, 255}, {230, 90, 255}, {255, 130, 30}}};

} // namespace

std::shared_ptr<Fireworks> Fireworks::create(const Settings& settings) {
    // The constructor could not do this: run() takes a weak pointer to the node, which needs a
    // shared_ptr that owns it. The lambda holds a plain pointer, as a shared one would let
    // fountain and action keep each other alive.
    std::shared_ptr<Fireworks> fountain(new Fireworks(settings));
    // As an action, the fountain stands still whenever its node does.
    fountain->run(actions::everyFrame([self = fountain.get()](float seconds) { self->advance(seconds); }));
    return fountain;
}

Fireworks::Fireworks(const Settings& settings) : settings(settings), texture(Texture::load(settings.picture)) {}

void Fireworks::stopEmitting() {
    emitting = false;
}

void Fireworks::advance(float seconds) {
    for (Spark& spark : sparks) {
        spark.velocity = spark.velocity + settings.gravity * seconds;
        spark.position = spark.position + spark.velocity * seconds;
        spark.age += seconds;
    }
    std::erase_if(sparks, [](const Spark& spark) { return spark.age >= lifeSeconds; });

    // With 100 particles, 50 fall due a second: a frame of 0.03 s brings 1.5, of which one is made
    // and 0.5 carried over. Sparks due while the list is full are dropped, not saved up.
    if (emitting)
        sparksDue += seconds * static_cast<float>(settings.particles) / lifeSeconds;
    for (; sparksDue >= 1; --sparksDue)
        if (std::ssize(sparks) < settings.particles)
            sparks.push_back(makeSpark());
}

Fireworks::Spark Fireworks::makeSpark() {
    std::uniform_real_distribution<float> deviation(-1, 1);
    const float angle = spread * deviation(random);
    const float speed = settings.speed * (1 + speedVariance * deviation(random));
    return {.velocity = Vec2{std::sin(angle), std::cos(angle)} * speed,
            .size = settings.startSize + settings.startSizeVariance * deviation(random),
            .color = colors[random() % colors.size()]};
}

void Fireworks::draw(Canvas& canvas, const Transform& toScene) {
    if (!texture)
        return;
    const Rect source{0, 0, texture->getSize().width, texture->getSize().height};
    for (const Spark& spark : sparks) {
        const Rect area{spark.position.x - spark.size / 2, spark.position.y - spark.size / 2, spark.size, spark.size};
        // Stays above 0, since advance() removes sparks at age 2; at age 1.7 it is 0.5.
        const float brightness = std::min(1.f, (lifeSeconds - spark.age) / fadeSeconds);
        canvas.drawTexture(*texture, source, Canvas::quadOf(area, toScene), spark.color,
                           static_cast<std::uint8_t>(255 * brightness));
    }
}

} // namespace engine
