#pragma once

#include "util/Shared.h"

#include <vector>

class Sprite;

/// The ordered list of child sprites that a Sprite and a Scene both have.
/// A detached child stays alive until the frame ends, so a callback may detach the sprite that it belongs to.
class Layer {
public:
    Layer() = default;
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;
    virtual ~Layer();

    /// A child that has another parent leaves it.
    virtual void attachChild(const Shared<Sprite>& child);
    virtual void detachChild(const Shared<Sprite>& child);
    virtual void detachChildren();
    const std::vector<Shared<Sprite>>& getChildren() const { return children; }

    /// Makes a sprite and attaches it: add<Sprite>(10, 20, picture("gold.png")).
    template <class T, class... Args>
    Shared<T> add(Args&&... args) {
        Shared<T> child = make<T>(std::forward<Args>(args)...);
        attachChild(child);
        return child;
    }

private:
    std::vector<Shared<Sprite>> children;
};

/// Holds an object until no callback is running any more, for dropping something that may be on the call stack.
void keepUntilFrameEnd(Shared<void> object);
