#pragma once

#include "adapter/Color.h"
#include "adapter/entity/Layer.h"
#include "adapter/entity/TextureRegion.h"
#include "adapter/entity/scene/ITouchArea.h"
#include "engine/Node.h"

namespace engine {
class Picture;
}

/// A drawable game object: one engine node, placed by its top-left corner, with child sprites. Always held by Shared.
/// Its actions end with it, so an action that runs on a sprite may safely capture `this`.
class Sprite : public ITouchArea, public boost::enable_shared_from_this<Sprite>, public Layer {
public:
    /// The tag of the frame animation.
    static constexpr int animationTag = 1;

    Sprite();
    Sprite(float x, float y, const Shared<TextureRegion>& region);
    /// The picture is scaled to cover width x height.
    Sprite(float x, float y, float width, float height, const Shared<TextureRegion>& region);
    ~Sprite() override;

    const engine::NodePtr& getNode() const { return node; }
    Layer* getParent() const { return parent; }

    virtual void setPosition(float x, float y) { node->setPosition({x, y}); }
    void setPosition(engine::Vec2 position) { setPosition(position.x, position.y); }
    void setPosition(const Shared<Sprite>& other) { node->setPosition(other->node->getPosition()); }
    virtual float getX() const { return node->getPosition().x; }
    virtual float getY() const { return node->getPosition().y; }
    virtual engine::Vec2 getPosition() const { return node->getPosition(); }

    /// Scale included.
    float getWidth() const { return node->getBounds().width; }
    float getHeight() const { return node->getBounds().height; }
    void setWidth(float width);
    void setHeight(float height);
    void setSize(float width, float height);
    /// Later scaling happens about this point of the sprite; the picture stays where it is.
    void setScaleCenter(float x, float y);
    void setScale(float scale) { node->setScale(scale); }
    void setAnchor(float x, float y) { node->setAnchor({x, y}); }
    void setZIndex(int z) { node->setZ(z); }
    int getZIndex() const { return node->getZ(); }

    void setVisible(bool visible) { node->setVisible(visible); }
    bool isVisible() const { return node->isVisible(); }
    void setFlippedHorizontal(bool flipped);
    void setAlpha(float alpha) { node->setOpacity(toByte(alpha)); }
    void setColor(float red, float green, float blue) { setColor({red, green, blue}); }
    void setColor(const Color& color) { node->setTint(color); }
    void setRed(float red);
    /// Linear instead of nearest-pixel filtering for this sprite's own picture; off at first. Other sprites of the
    /// same picture, children included, keep theirs.
    void setAntialiased(bool smooth);

    void attachChild(const Shared<Sprite>& child) override;
    void attachChild(const engine::NodePtr& bareNode) { node->addChild(bareNode); }
    /// Stops the actions of the child and of its descendants.
    void detachChild(const Shared<Sprite>& child) override;
    /// Bare nodes too.
    void detachChildren() override;
    void detachSelf();

    void registerEntityModifier(const engine::ActionPtr& action) { node->run(action); }
    /// Short for registerEntityModifier.
    void run(const engine::ActionPtr& action) { registerEntityModifier(action); }
    void clearEntityModifiers() { node->stopAllActions(); }
    /// Holds this sprite's actions and timers, also those started later; children go on.
    void setIgnoreUpdate(bool ignore) { node->setPaused(ignore); }

    /// The point is in the map coordinates of the scene. Visibility and the ancestors' scales play no part.
    bool contains(float x, float y) override;
    /// Whether the first finger is on the sprite; for scenes whose camera never moves.
    bool isUnder(const TouchEvent& event) { return contains(event.getX(0), event.getY(0)); }
    bool onAreaTouched(const TouchEvent& /*event*/) override { return false; }
    util::Point convertSceneToLocalCoordinates(float /*x*/, float /*y*/) override { return {}; }
    util::Point convertLocalToSceneCoordinates(float /*x*/, float /*y*/) override { return {}; }

protected:
    explicit Sprite(engine::NodePtr ownNode);

    /// Null for a sprite whose node is no picture.
    engine::Picture* getPicture() const;

private:
    friend class Layer;

    engine::NodePtr node;
    Layer* parent = nullptr;
};
