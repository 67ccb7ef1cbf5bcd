#pragma once

#include "engine/Node.h"

namespace engine {

/// A rectangle filled with its tint; at first as large as the design area, and transparent.
class ColorLayer : public Node {
public:
    ColorLayer();

protected:
    void draw(Canvas& canvas, const Transform& toScene) override;
};

} // namespace engine
