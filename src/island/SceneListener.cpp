/*
 * Turns touch events on the island into panning, zooming and selecting. Each event first updates
 * the finger state and is then handed to one handler, unless it lies on the HUD. Panning needs the
 * last finger position and zooming needs the pinch recorded at the press, so a move without its
 * press does nothing.
 */
#include "island/SceneListener.h"

#include "app/Shortcuts.h"
#include "hud/MainHUD.h"
#include "island/GameScene.h"

namespace {

constexpr float minZoom = 0.5f;
constexpr float maxZoom = 4;
/// How far the fingers spread, in design points, to add 1 to the zoom.
constexpr float spreadPerZoom = 200;
/// Unsmoothed pixel art flickers when it is drawn this small.
constexpr double smoothBelowZoom = 0.7;

float fingerDistance(const TouchEvent& event) {
    return (event.getPoint(1) - event.getPoint(0)).length();
}

} // namespace

SceneListener::SceneListener(const Shared<GameScene>& island) : IOnSceneTouchListener(island) {}

bool SceneListener::onSceneTouchEvent(const Shared<Scene>& scene, const TouchEvent& event) {
    const auto island = as<GameScene>(scene);
    if (!island)
        return true;
    if (event.isUp())
        lastTouch.reset();
    // Also on a down, since a cancelled pinch has no up.
    if (!event.isMove())
        pinch.reset();

    if (mainHud().contains(event.getX(), event.getY())) {
        // The finger is tracked across the HUD, or the island would jump when it comes off it.
        if (event.isDown() || lastTouch)
            lastTouch = event.getPoint();
    } else if (event.isDown()) {
        press(*island, event);
    } else if (event.isUp()) {
        checkDetailBarSelection(*island, event);
    } else if (event.getPointerCount() == 2) {
        zoom(*island, event);
    } else {
        pan(*island, event.getPoint());
    }
    return true;
}

// Any press sets the pan's starting point; one with two fingers also records the pinch that zoom()
// measures against.
void SceneListener::press(const GameScene& island, const TouchEvent& event) {
    lastTouch = event.getPoint();
    if (event.getPointerCount() == 2) {
        const engine::Vec2 middle = (event.getPoint(0) + event.getPoint(1)) * 0.5f;
        pinch = Pinch{fingerDistance(event), island.getScale(), middle, island.convertScreenToMap(middle)};
    }
}

// Moves the camera by the finger's step since the last event. After a zoom there is no last
// position, so a finger left on the screen does not jerk the map.
void SceneListener::pan(GameScene& island, engine::Vec2 finger) {
    if (!lastTouch)
        return;
    island.stopFollowing();
    island.setCameraPosition(island.getLayer()->getPosition() + (finger - *lastTouch));
    lastTouch = finger;
    if (placing) {
        const engine::Vec2 center = island.convertScreenToMap(screenCenter);
        island.centerTemporaryBuildingOnGrid(center.x, center.y);
    }
}

void SceneListener::zoom(GameScene& island, const TouchEvent& event) {
    lastTouch.reset();
    if (!pinch)
        return;
    // Measured from the start of the pinch, not from the last event: from zoom 1 and fingers 100
    // apart, a spread to 300 gives 1 - (100 - 300) / 200 = 2.
    const float scale =
        fclamp(minZoom, maxZoom, pinch->zoom - (pinch->distance - fingerDistance(event)) / spreadPerZoom);
    island.setScale(scale);
    checkForAntiAliasing(scale, island);
    // Done after scaling, to bring the map point that lay between the fingers back to where it was
    // on the screen.
    island.setMapPositionUnderScreenPosition(pinch->screenPoint, pinch->mapPoint);
}

void SceneListener::checkDetailBarSelection(const GameScene& island, const TouchEvent& event) const {
    const engine::Vec2 point = island.convertScreenToMap(event.getPoint());
    const auto takesTap = [&](const auto& area) {
        return area->contains(point.x, point.y) && area->onAreaTouched(event);
    };
    // The search ends at the first area that contains the point and accepts the tap. If none does,
    // the detail bar closes.
    if (ignoreTouches || std::ranges::none_of(touchAreas, takesTap))
        mainHud().detachDetailBar();
}

void SceneListener::checkForAntiAliasing(float zoom, GameScene& island) {
    // The map is switched only when the zoom crosses the threshold, not on every step of a pinch.
    if (const bool smooth = zoom < smoothBelowZoom; smooth != BosunvaleActivity::mapAntiAliased)
        island.setMapAntiAlias(smooth);
}
