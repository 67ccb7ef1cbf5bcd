/*
 * Keeps a scene's sprites on one engine layer and offers touches and wheel turns to its areas. A
 * touch enters at onTouches, which drops pinches; the base class makes it a TouchEvent, which
 * comes back to onSceneTouchEvent. Handlers may change the lists of areas or let go of the scene,
 * so the code holds on to what it is using.
 */
#include "adapter/entity/scene/Scene.h"

#include "adapter/entity/TMXTiledMap.h"
#include "engine/ColorLayer.h"
#include "util/Utils.h"

#include <algorithm>
#include <functional>

namespace {

/// Visits every entry once, however the list changes meanwhile: entries that leave are passed over, entries that join
/// are reached. Each is held alive until the walk ends.
template <class Entry, class Identify, class Visit>
void visitEachOnce(const std::vector<Entry>& entries, Identify identify, Visit visit) {
    // Strong references: if an area were freed during the walk, a new one could take its address
    // and be mistaken for visited.
    std::vector<Shared<ITouchArea>> visited;
    const auto isNew = [&](const Entry& entry) {
        return std::find(visited.begin(), visited.end(), std::invoke(identify, entry)) == visited.end();
    };
    while (true) {
        const auto next = std::find_if(entries.begin(), entries.end(), isNew);
        if (next == entries.end())
            return;
        // A copy, since the visit may change the list and so move or destroy the entry.
        const Entry entry = *next;
        visited.push_back(std::invoke(identify, entry));
        visit(entry);
    }
}

} // namespace

Scene::Scene() : layer(std::make_shared<engine::ColorLayer>()) {}

Scene::~Scene() {
    if (listener)
        listener->stopReceivingTouches();
    // An engine scene may still share the layer, so letting go of the member alone would not end
    // its actions.
    layer->discardActions();
    layer->removeAllChildren(engine::Actions::Keep);
    layer->removeFromParent(engine::Actions::Keep);
}

void Scene::setBackground(const Color& color) {
    layer->setTint(color);
    layer->setOpacity(255);
}

engine::NodePtr Scene::wrapInEngineScene() {
    auto root = std::make_shared<engine::Node>();
    root->addChild(layer);
    return root;
}

void Scene::attachChild(const Shared<Sprite>& child) {
    layer->addChild(child->getNode());
    Layer::attachChild(child);
}

void Scene::attachChild(const TMXTiledMap& map) {
    // The map joins the engine layer only, not the sprites that Layer keeps.
    layer->addChild(map.node);
}

void Scene::detachChild(const Shared<Sprite>& child) {
    // A copy, since the argument may refer to an element of the very list that the child is
    // leaving. A null child is passed over.
    if (const Shared<Sprite> held = child) {
        Layer::detachChild(held);
        unregisterTouchArea(held);
        layer->removeChild(*held->getNode(), engine::Actions::Keep);
    }
}

void Scene::detachChildren() {
    Layer::detachChildren();
    layer->removeAllChildren(engine::Actions::Keep);
}

void Scene::registerTouchArea(const Shared<ITouchArea>& area) {
    if (area && expect(!isTouchAreaRegistered(area)))
        areas.push_back(area);
}

void Scene::unregisterTouchArea(const Shared<ITouchArea>& area) {
    // A copy here too: std::erase takes its value by reference, and that could be an element which
    // the erasing overwrites.
    std::erase(areas, Shared<ITouchArea>(area));
}

bool Scene::isTouchAreaRegistered(const Shared<ITouchArea>& area) const {
    return std::find(areas.begin(), areas.end(), area) != areas.end();
}

void Scene::registerAnonymousTouchArea(const Shared<Sprite>& sprite, TouchCallback callback) {
    if (std::ranges::find(anonymousAreas, sprite, &AnonymousCallback::sprite) == anonymousAreas.end())
        anonymousAreas.push_back({sprite, std::move(callback)});
}

void Scene::unregisterAnonymousTouchArea(const Shared<Sprite>& sprite) {
    std::erase_if(anonymousAreas, [sprite](const AnonymousCallback& area) { return area.sprite == sprite; });
}

void Scene::setOnSceneTouchListener(const Shared<IOnSceneTouchListener>& value) {
    if (listener) {
        listener->stopReceivingTouches();
        keepUntilFrameEnd(listener);
    }
    listener = value;
    if (listener)
        listener->startReceivingTouches();
}

void Scene::onTouches(engine::TouchPhase phase, std::span<const engine::Touch> touches) {
    // Decided at each Began and kept until the next, so the moves and ups of a pinch are dropped
    // as well.
    if (phase == engine::TouchPhase::Began)
        pinching = touches.size() > 1 && touches.front().id == 0;
    if (pinching)
        return;
    // A handler may drop the last other hold on the scene. Unlike shared_from_this(), this does
    // not throw if nothing holds it.
    const Shared<Scene> held = weak_from_this().lock();
    IOnSceneTouchListener::onTouches(phase, touches);
}

bool Scene::onWheel(engine::Vec2 pointer, float notches) {
    if (!layer->isOnStage())
        return false;
    const Shared<Scene> held = weak_from_this().lock();
    const engine::Vec2 point = convertScreenToMap(pointer);
    bool scrolled = false;
    visitEachOnce(areas, std::identity(), [&](const Shared<ITouchArea>& area) {
        // Once one area has scrolled, the rest are neither hit-tested nor offered the turn.
        scrolled = scrolled || (area->contains(point.x, point.y) && area->onAreaWheeled(pointer, notches));
    });
    return scrolled;
}

bool Scene::onSceneTouchEvent(const Shared<Scene>& /*scene*/, const TouchEvent& event) {
    // Worked out once, so a callback that moves the camera does not change the point at which
    // later areas are tested.
    const engine::Vec2 point = convertScreenToMap(event.getPoint());
    bool handled = false;
    visitEachOnce(anonymousAreas, &AnonymousCallback::sprite, [&](const AnonymousCallback& area) {
        if (area.sprite->contains(point.x, point.y))
            handled |= area.callback(area.sprite, event);
    });
    visitEachOnce(areas, std::identity(), [&](const Shared<ITouchArea>& area) {
        if (area->contains(point.x, point.y))
            handled |= area->onAreaTouched(event);
    });
    return handled;
}
