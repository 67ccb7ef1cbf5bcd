#pragma once

#include "adapter/entity/scene/TouchEvent.h"
#include "util/Point.h"

/// What a scene can hit-test.
class ITouchArea : public CRefCounted {
public:
    virtual bool contains(float x, float y) = 0;
    virtual util::Point convertSceneToLocalCoordinates(float x, float y) = 0;
    virtual util::Point convertLocalToSceneCoordinates(float x, float y) = 0;
    /// True when the touch was handled.
    virtual bool onAreaTouched(const TouchEvent& event) = 0;
    /// A mouse wheel's turn over the area, at a point of the screen. True when it scrolled something, so that it
    /// zooms nothing.
    virtual bool onAreaWheeled(engine::Vec2 /*screenPoint*/, float /*notches*/) { return false; }
};
