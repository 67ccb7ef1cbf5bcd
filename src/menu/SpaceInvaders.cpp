/*
 * Fills the menu with pirates that walk across in random lanes, each lap ending in a call that
 * starts the next. A tap takes away the walker's touch area and sends a saucer, whose own timed
 * sequence works the beam, lifts the walker and finally removes the saucer. A tap does not stop
 * the walk: its end is what makes the pirate visible and tappable again.
 */
#include "menu/SpaceInvaders.h"

#include "adapter/entity/modifier/FollowModifiers.h"
#include "adapter/entity/scene/Scene.h"
#include "app/Shortcuts.h"
#include "creatures/Pirate.h"
#include "engine/Actions.h"
#include "engine/Texture.h"

using namespace engine::actions;

namespace {

constexpr int walkerCount = 15;
constexpr int walkerLooks = 8;
constexpr int walkFrames = 4;
constexpr float hoverHeight = 100;
constexpr int followTag = 2;

} // namespace

SpaceInvaders::SpaceInvaders(Scene& scene) : scene(scene) {
    loadWalkyPirates();
}

void SpaceInvaders::loadWalkyPirates() {
    // The touch areas are found through the children, so they have to go before the children are
    // detached.
    for (const Shared<Sprite>& child : getChildren())
        scene.unregisterAnonymousTouchArea(child);
    Sprite::detachChildren();

    const int columns = resources().getInteger("pirateTextureColumns");
    const int rows = resources().getInteger("pirateTextureRows");
    for (int count = 0; count < walkerCount; ++count) {
        const std::string file = localized("pirate" + toTwoDigits(randomBelow(walkerLooks) + 1) + "File");
        const Shared<creatures::Pirate> walker = add<creatures::Pirate>(-10, 30, picture(file, columns, rows));
        // Gives the walker its random start, which the visibility test below reads; the position
        // passed to add does not last.
        resetWalkyPirate(*walker);
        // One that starts in view is drawn in the first frame, whose pictures are decoded while the menu is made.
        if (const engine::Rect area = walker->getNode()->getBounds();
            area.right() > visibleArea().x && area.x < visibleArea().right())
            engine::Texture::prepare({file});
    }
}

// Leftward walkers start at x 481 to 730 and rightward ones at -250 to -1: a head start of 100
// gives 630 or -150.
void SpaceInvaders::resetWalkyPirate(AnimatedSprite& walker) {
    const bool rightwards = randomBelow(2) == 1;
    const auto headStart = float(randomBelow(250));
    const int y = 130 + randomBelow(80);
    const auto seconds = float(20 + randomBelow(30));

    walker.clearEntityModifiers();
    walker.setAlpha(1);
    walker.setPosition(rightwards ? headStart - 250 : 730 - headStart, float(y));
    const int firstFrame = rightwards ? walkFrames : 0;
    walker.animate(125, firstFrame, firstFrame + walkFrames, true);
    walker.run(sequence(moveTo(seconds, {rightwards ? 500.f : -20.f, walker.getY()}),
                        call([this, &walker] { resetWalkyPirate(walker); })));
    // The walk keeps its y, so one depth serves the whole lap; a larger y gets the higher index.
    walker.setZIndex(static_cast<int>(walker.getY()));
    scene.registerAnonymousTouchArea(shared(&walker), [this](const Shared<Sprite>& touched, const TouchEvent& event) {
        return pirateTouched(touched, event);
    });
}

bool SpaceInvaders::pirateTouched(const Shared<Sprite>& walker, const TouchEvent& event) {
    if (!touchable || !event.isDown())
        return false;
    // Without this, a second tap on the same pirate would call another saucer. resetWalkyPirate
    // registers the area again.
    scene.unregisterAnonymousTouchArea(walker);

    const Shared<AnimatedSprite> newcomer = newSaucer(*walker);
    const Shared<Sprite> beam = newBeam();
    AnimatedSprite& saucer = *newcomer;
    saucer.attachChild(beam);
    attachChild(newcomer);

    // Tagged so that saucerFlyAway can stop the following alone, while the sequence below runs on
    // to the detach.
    saucer.run(tagged(
        followTag, SmoothFollowWithOffset::create(walker->getNode(), {-(saucer.getWidth() / 2 + 3), -hoverHeight}, 5)));
    // Counted from the tap, the beam grows at 0.5 s, the pirate rises at 1, the beam fades at 1.3,
    // the saucer leaves at 1.8 and is detached at 2.3.
    saucer.run(sequence(delay(0.5f), call([beam] { extendBeam(*beam); }),        //
                        delay(0.5f), call([walker] { pickupPirate(*walker); }),  //
                        delay(0.3f), call([beam] { retractBeam(*beam); }),       //
                        delay(0.5f), call([&saucer] { saucerFlyAway(saucer); }), //
                        delay(0.5f), call([&saucer] { saucer.detachSelf(); })));
    return true;
}

Shared<AnimatedSprite> SpaceInvaders::newSaucer(const Sprite& walker) {
    auto saucer = make<AnimatedSprite>(walker.getX() > screenCenter.x ? 580 : -100, walker.getY() - hoverHeight,
                                       picture("saucer.png", 3, 2));
    saucer->animate(150, true);
    return saucer;
}

Shared<Sprite> SpaceInvaders::newBeam() {
    auto beam = make<Sprite>(3, 28, picture("beam.png"));
    // Scaling from the top edge makes the beam grow downwards out of the saucer.
    beam->setScaleCenter(15, 0);
    beam->setScale(0.01f);
    beam->setAlpha(0);
    return beam;
}

void SpaceInvaders::extendBeam(Sprite& beam) {
    beam.run(together(fadeIn(0.4f), scaleTo(0.6f, {1, 2})));
}

void SpaceInvaders::pickupPirate(Sprite& walker) {
    walker.run(together(moveBy(0.5f, {0, -hoverHeight}), fadeOut(0.3f)));
}

void SpaceInvaders::retractBeam(Sprite& beam) {
    beam.run(fadeOut(0.2f));
}

void SpaceInvaders::saucerFlyAway(AnimatedSprite& saucer) {
    saucer.stopAnimation();
    saucer.getNode()->stopAction(followTag);
    saucer.run(SmoothLerpTo::create(3, {1400, saucer.getY()}));
}
