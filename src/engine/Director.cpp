#include "engine/Director.h"

#include "engine/Canvas.h"
#include "engine/Label.h"
#include "engine/Texture.h"
#include "engine/Timer.h"
#include "engine/Touch.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr float longestStepSeconds = 0.1f;

} // namespace

float Director::getScreenScale() const {
    return std::max(frameSize.width / designSize.width, frameSize.height / designSize.height);
}

Rect Director::getVisibleArea() const {
    const float scale = getScreenScale();
    if (scale <= 0)
        return {0, 0, designSize.width, designSize.height};
    const float width = std::min(frameSize.width / scale, designSize.width);
    const float height = std::min(frameSize.height / scale, designSize.height);
    return {(designSize.width - width) / 2, (designSize.height - height) / 2, width, height};
}

void Director::fitFrame(Size pixels) {
    // Fitted from the shape as set, so that the rounding of one size is not carried into the next.
    const float fit = std::min(pixels.width / shape.width, pixels.height / shape.height);
    // Whole pixels, as a window has at launch, so that text gets the same sizes as there.
    const Size fitted{std::round(shape.width * fit), std::round(shape.height * fit)};
    // A minimised window may have next to no pixels.
    if (!(std::min(fitted.width, fitted.height) >= 1))
        return;
    const float scaleBefore = getScreenScale();
    frameSize = fitted;
    if (getScreenScale() != scaleBefore)
        Label::followScreenScaleEverywhere(getScreenScale());
}

Vec2 Director::frameToDesign(Vec2 pixel) const {
    const Rect visible = getVisibleArea();
    return Vec2{visible.x, visible.y} + pixel * (1 / getScreenScale());
}

void Director::replaceScene(NodePtr scene) {
    popScene();
    pushScene(std::move(scene));
}

void Director::pushScene(NodePtr scene) {
    scenes.push_back(std::move(scene));
}

void Director::popScene() {
    if (!scenes.empty())
        scenes.pop_back();
}

void Director::switchScene() {
    const NodePtr next = scenes.empty() ? nullptr : scenes.back();
    if (runningScene && runningScene != next)
        runningScene->setOnStage(false);
    runningScene = next;
    if (runningScene)
        runningScene->setOnStage(true);
}

void Director::update(float seconds) {
    seconds = std::clamp(seconds, 0.f, longestStepSeconds);
    // A scene that a touch has left gets no further step; the one that follows it is drawn once before its first.
    if (runningScene && (scenes.empty() || scenes.back() != runningScene))
        runningScene->setOnStage(false);
    Node::stepAllActions(seconds);
    Timer::stepAll(seconds);
    switchScene();
    for (const auto& work : std::exchange(putOff, {}))
        work();
}

void Director::draw() {
    if (!canvas)
        return;
    canvas->beginFrame(getVisibleArea());
    if (runningScene)
        runningScene->render(*canvas, {});
    canvas->endFrame();
}

void Director::unloadTextures() {
    Texture::dropPrepared();
    if (canvas)
        canvas->reloadTextures();
}

void Director::fail(std::string reason) {
    failure = std::move(reason);
    end();
}

void Director::reset() {
    touchDispatcher().removeAll();
    scenes.clear();
    switchScene();
    // Freeing what was put off may put off more.
    while (!putOff.empty())
        std::exchange(putOff, {});
    animating = true;
    ended = false;
    failure.clear();
}

Director& director() {
    static Director instance;
    return instance;
}

} // namespace engine
