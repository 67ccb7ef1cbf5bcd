/*
 * Turns a path into one sequence of moves, with the listener's callbacks placed between them as
 * steps of their own. Each move gets a share of the time that matches its segment's length.
 */
#include "adapter/entity/modifier/PathModifier.h"

#include "engine/Actions.h"

using namespace engine::actions;

Path& Path::to(float x, float y) {
    if (count < getSize())
        points[count++] = {x, y};
    return *this;
}

float Path::getLength() const {
    float length = 0;
    for (int index = 0; index + 1 < count; ++index)
        length += getSegmentLength(index);
    return length;
}

engine::ActionPtr PathModifier::createActionFromPath(float seconds, const Path& path,
                                                     const IPathModifierListener& listener) {
    std::vector<engine::ActionPtr> steps;
    // An empty callback adds no step.
    const auto report = [&steps](const Callback& callback) {
        if (callback)
            steps.push_back(call(callback));
    };
    const float length = path.getLength();

    report(listener.pathStarted);
    if (path.getSize() > 0)
        steps.push_back(moveTo(0, path.getPoint(0)));
    for (int index = 1; index < path.getSize(); ++index) {
        report(listener.waypointStarted);
        // Segments of 30 and 10 over 4 seconds take 3 and 1. The test for a length of 0 avoids
        // dividing by it.
        steps.push_back(
            moveTo(length > 0 ? seconds * path.getSegmentLength(index - 1) / length : 0, path.getPoint(index)));
        report(listener.waypointFinished);
    }
    report(listener.pathFinished);
    return sequence(std::move(steps));
}
