/*
 * Takes the director's design size at construction, so that must be set first, and draws its
 * rectangle as one polygon.
 */
#include "engine/ColorLayer.h"

#include "engine/Canvas.h"
#include "engine/Director.h"

namespace engine {

ColorLayer::ColorLayer() {
    setSize(director().getDesignSize());
    setOpacity(0);
}

void ColorLayer::draw(Canvas& canvas, const Transform& toScene) {
    canvas.fillPolygon(Canvas::quadOf({0, 0, getSize().width, getSize().height}, toScene), getTint(), getOpacity());
}

} // namespace engine
