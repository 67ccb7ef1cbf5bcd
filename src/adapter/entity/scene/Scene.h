#pragma once

#include "adapter/DesignArea.h"
#include "adapter/entity/Sprite.h"
#include "adapter/entity/scene/IOnSceneTouchListener.h"

struct TMXTiledMap;

/// Base of the island, the battle, the menu and the HUD: one colour layer that carries every child, whose position is
/// the camera and whose scale is the zoom, and the areas to which touches are offered. Always held by Shared.
/// The layer's actions end with the scene, so they may safely capture `this`.
class Scene : public IOnSceneTouchListener, public boost::enable_shared_from_this<Scene>, public Layer {
public:
    using TouchCallback = boost::function<bool(const Shared<Sprite>&, const TouchEvent&)>;

    Scene();
    ~Scene() override;

    /// Transparent at first.
    const engine::NodePtr& getLayer() const { return layer; }
    void setBackground(const Color& color);
    /// A new engine scene that carries the layer, for the director.
    engine::NodePtr wrapInEngineScene();

    void attachChild(const Shared<Sprite>& child) override;
    void attachChild(const TMXTiledMap& map);
    /// Also unregisters the child as a touch area. Its actions stand still until it is attached again.
    void detachChild(const Shared<Sprite>& child) override;
    void detachChildren() override;
    /// Reading the layer's children puts them into drawing order.
    void sortChildren() { layer->getChildren(); }

    void registerTouchArea(const Shared<ITouchArea>& area);
    void unregisterTouchArea(const Shared<ITouchArea>& area);
    bool isTouchAreaRegistered(const Shared<ITouchArea>& area) const;
    /// A sprite that is registered already keeps its callback.
    void registerAnonymousTouchArea(const Shared<Sprite>& sprite, TouchCallback callback);
    void unregisterAnonymousTouchArea(const Shared<Sprite>& sprite);
    void setOnSceneTouchListener(const Shared<IOnSceneTouchListener>& value);
    /// Offers the touch to every area under it, anonymous ones first; nothing stops early.
    bool onSceneTouchEvent(const Shared<Scene>& scene, const TouchEvent& event) override;
    /// Fingers that land together are a pinch, such as a mouse wheel makes. It is for the listener and presses nothing.
    void onTouches(engine::TouchPhase phase, std::span<const engine::Touch> touches) override;
    /// Offers the turn to the areas under the pointer until one scrolls something, while the scene is on the stage.
    bool onWheel(engine::Vec2 pointer, float notches) override;

    void setScale(float zoom) { layer->setScale(zoom); }
    float getScale() const { return layer->getScale().x; }
    void setScaleCenter(float /*x*/, float /*y*/) {}
    util::Point convertScreenToMap(const util::Point& screen) const;
    /// One coordinate of the layer position that puts a map coordinate under a screen coordinate.
    float getMapPositionUnderScreenPosition(float screen, float map) const { return screen - getScale() * map; }
    void setMapPositionUnderScreenPosition(const util::Point& screen, const util::Point& map);
    /// Keeps the view inside the island's bounds.
    void setCameraPosition(const util::Point& position);
    void follow(const Shared<Sprite>& sprite);
    void stopFollowing();

private:
    struct AnonymousCallback {
        Shared<Sprite> sprite;
        TouchCallback callback;
    };

    engine::NodePtr layer;
    Shared<IOnSceneTouchListener> listener;
    std::vector<AnonymousCallback> anonymousAreas;
    std::vector<Shared<ITouchArea>> areas;
    bool pinching = false;
};
