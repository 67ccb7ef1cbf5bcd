/*
 * Wraps an engine node and keeps two trees in step: the sprites listed by Layer and the nodes that
 * are drawn. Attaching and detaching therefore change both. Sizes are set through the node's
 * scale, and hit tests walk up the node tree.
 */
#include "adapter/entity/Sprite.h"

#include "engine/ColorLayer.h"
#include "engine/Picture.h"

namespace {

/// A sprite without a picture has no size to scale.
float ratio(float wanted, float size) {
    return size != 0 ? wanted / size : 1;
}

} // namespace

Sprite::Sprite(engine::NodePtr ownNode) : node(std::move(ownNode)) {}

Sprite::Sprite() : Sprite(std::make_shared<engine::Picture>()) {}

Sprite::Sprite(float x, float y, const Shared<TextureRegion>& region)
    : Sprite(region ? std::make_shared<engine::Picture>(region->getFile()) : std::make_shared<engine::Picture>()) {
    node->setPosition({x, y});
}

Sprite::Sprite(float x, float y, float width, float height, const Shared<TextureRegion>& region)
    : Sprite(x, y, region) {
    setSize(width, height);
}

Sprite::~Sprite() {
    // The node is shared and may outlive this sprite, while its actions may still refer to the
    // sprite.
    node->discardActions();
}

engine::Picture* Sprite::getPicture() const {
    return dynamic_cast<engine::Picture*>(node.get());
}

void Sprite::setWidth(float width) {
    // Works from the unscaled size, so repeated calls do not add up: width 30 on a picture 60 wide
    // gives 0.5.
    node->setScale({ratio(width, node->getSize().width), node->getScale().y});
}

void Sprite::setHeight(float height) {
    node->setScale({node->getScale().x, ratio(height, node->getSize().height)});
}

void Sprite::setSize(float width, float height) {
    setWidth(width);
    setHeight(height);
}

void Sprite::setScaleCenter(float x, float y) {
    // In a 40 by 20 sprite, the point (10, 10) gives the anchor (0.25, 0.5). Moving the position
    // by (10, 10) makes up for the new anchor, provided the old one was the top-left corner.
    setAnchor(ratio(x, getWidth()), ratio(y, getHeight()));
    node->setPosition(node->getPosition() + engine::Vec2{x, y});
}

void Sprite::setFlippedHorizontal(bool flipped) {
    if (engine::Picture* shown = getPicture())
        shown->setMirrored(flipped);
}

void Sprite::setRed(float red) {
    engine::Rgb tint = node->getTint();
    tint.red = toByte(red);
    node->setTint(tint);
}

void Sprite::setAntialiased(bool smooth) {
    if (engine::Picture* shown = getPicture())
        shown->setSmooth(smooth);
}

void Sprite::attachChild(const Shared<Sprite>& child) {
    // The node goes first, because child may refer into the old parent's list, which
    // Layer::attachChild changes.
    node->addChild(child->node);
    Layer::attachChild(child);
}

void Sprite::detachChild(const Shared<Sprite>& child) {
    // The copy keeps the child reachable for removeChild after the list entry is gone.
    if (const Shared<Sprite> held = child) {
        Layer::detachChild(held);
        node->removeChild(*held->node);
    }
}

void Sprite::detachChildren() {
    Layer::detachChildren();
    node->removeAllChildren();
}

void Sprite::detachSelf() {
    if (parent)
        parent->detachChild(shared_from_this());
}

bool Sprite::contains(float x, float y) {
    engine::Vec2 point{x, y};
    // Brings the point into the parent's coordinates, in which the bounds are given: (100, 50)
    // under a parent at (30, 10) becomes (70, 40). The position of a ColorLayer is not subtracted.
    for (const engine::Node* ancestor = node->getParent(); ancestor; ancestor = ancestor->getParent())
        if (!dynamic_cast<const engine::ColorLayer*>(ancestor))
            point = point - ancestor->getPosition();
    return node->getBounds().contains(point);
}
