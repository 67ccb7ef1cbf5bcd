#pragma once

#include "structures/Grid.h"
#include "util/RouteFinder.h"

namespace util {

/// Walks across the running game's island, from panel to panel.
class Backtracker {
public:
    /// Both ends included; empty when there is no way. Cheap enough to be asked whether a place can be reached.
    static std::vector<Shared<structures::Panel>> backTrack(const Shared<structures::Panel>& from,
                                                            const Shared<structures::Panel>& to);
    /// The grid as a walker sees it.
    static RouteFinder::Terrain survey(const structures::Grid& grid);
};

} // namespace util
