#pragma once

#include "engine/Node.h"
#include "util/Shared.h"

/// A polyline of a fixed number of points.
class Path {
public:
    explicit Path(int capacity) : points(capacity) {}

    /// A point beyond the capacity is ignored.
    Path& to(float x, float y);
    /// The capacity.
    int getSize() const { return static_cast<int>(points.size()); }
    engine::Vec2 getPoint(int index) const { return points[index]; }
    float getSegmentLength(int index) const { return (points[index + 1] - points[index]).length(); }
    float getLength() const;

private:
    std::vector<engine::Vec2> points;
    int count = 0;
};

/// Any of the callbacks may be empty.
struct IPathModifierListener {
    Callback pathStarted;
    Callback waypointStarted;
    Callback waypointFinished;
    Callback pathFinished;
};

class PathModifier {
public:
    /// Jumps to the first point, then passes through the others at a steady speed. A path of length 0 takes no time.
    static engine::ActionPtr createActionFromPath(float seconds, const Path& path,
                                                  const IPathModifierListener& listener = {});
};
