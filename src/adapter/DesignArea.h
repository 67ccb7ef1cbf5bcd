#pragma once

#include "engine/Geometry.h"

/// Every screen is laid out in these points. A window of another shape shows less of them: see visibleArea().
constexpr engine::Size designSize{480, 320};
constexpr engine::Vec2 screenCenter{designSize.width / 2, designSize.height / 2};
