/*
 * Keeps the child list and each child's parent pointer in step.
 */
#include "adapter/entity/Layer.h"

#include "adapter/entity/Sprite.h"
#include "engine/Director.h"

Layer::~Layer() {
    // Children held elsewhere outlive the layer and must not point back to it.
    for (const Shared<Sprite>& child : children)
        child->parent = nullptr;
}

void Layer::attachChild(const Shared<Sprite>& child) {
    // The reference may point into the old parent's list, where the erase below would change it.
    const Shared<Sprite> held = child;
    if (held->parent)
        std::erase(held->parent->children, held);
    held->parent = this;
    children.push_back(held);
}

void Layer::detachChild(const Shared<Sprite>& child) {
    if (!child || child->parent != this)
        return;
    const Shared<Sprite> held = child;
    held->parent = nullptr;
    std::erase(children, held);
    keepUntilFrameEnd(held);
}

void Layer::detachChildren() {
    // The qualified call bypasses overrides, so a derived class clears its nodes itself.
    while (!children.empty())
        Layer::detachChild(children.back());
}

void keepUntilFrameEnd(Shared<void> object) {
    if (object)
        engine::director().afterFrame([object = std::move(object)] {});
}
