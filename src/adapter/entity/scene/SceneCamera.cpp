// A scene's camera: between screen and map, its bounds, and following a sprite.
#include "adapter/entity/scene/Scene.h"

#include "adapter/entity/modifier/FollowModifiers.h"
#include "engine/Actions.h"
#include "util/Utils.h"

#include <algorithm>

namespace {

constexpr int followTag = 1;
// Spans x from -820 to 820 and y from 410 to 1490 on the map.
constexpr engine::Rect cameraBounds{-820, 410, 1640, 1080};

} // namespace

util::Point Scene::convertScreenToMap(const util::Point& screen) const {
    const engine::Vec2 offset = engine::Vec2(screen) - layer->getPosition();
    // The inverse of getMapPositionUnderScreenPosition: with the layer at 100 and a zoom of 2,
    // screen 300 is map 100, and 300 - 2 * 100 gives 100 again.
    return {offset.x / getScale(), offset.y / getScale()};
}

void Scene::setMapPositionUnderScreenPosition(const util::Point& screen, const util::Point& map) {
    setCameraPosition({getMapPositionUnderScreenPosition(screen.getX(), map.getX()),
                       getMapPositionUnderScreenPosition(screen.getY(), map.getY())});
}

void Scene::setCameraPosition(const util::Point& position) {
    // The greatest x allowed, 820 at zoom 1 and 1640 at zoom 2; beyond it the view would pass the
    // left bound. The far bounds give the lower limits in the same way.
    const float leftEdge = getMapPositionUnderScreenPosition(0, cameraBounds.x);
    const float rightEdge = getMapPositionUnderScreenPosition(designSize.width, cameraBounds.right());
    const float topEdge = getMapPositionUnderScreenPosition(0, cameraBounds.y);
    const float bottomEdge = getMapPositionUnderScreenPosition(designSize.height, cameraBounds.bottom());
    const float x = position.getX();
    const float y = position.getY();
    layer->setPosition({x > leftEdge ? leftEdge : std::max(x, rightEdge), fclamp(bottomEdge, topEdge, y)});
}

void Scene::follow(const Shared<Sprite>& sprite) {
    stopFollowing();
    // The tag lets stopFollowing find this action. The action holds the scene weakly, so the layer
    // does not keep its own scene alive.
    layer->run(engine::actions::tagged(followTag, FollowModifier::create(sprite->getNode(), shared_from_this())));
}

void Scene::stopFollowing() {
    layer->stopAction(followTag);
}
