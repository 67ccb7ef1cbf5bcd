#pragma once

#include "bench/Measure.h"

#include <functional>

namespace bench {

/// This program defines three functions of SDL and the C library itself and hands each call on. So it sees what the
/// game draws and when it waits for the disk, with no help from the game. Every frame is rendered to the end before it
/// is shown.
struct Probes {
    /// Told whether anything was drawn in the middle of the frame.
    std::function<void(bool painted)> onFrameShown;
    /// Given the frame before it is shown, when set.
    std::function<void(SDL_Renderer* renderer)> onFrameDrawn;
    /// While set, it collects what is drawn.
    std::vector<Quad>* quads = nullptr;
    /// All the time spent in fsync() so far.
    double syncMilliseconds = 0;
};

Probes& probes();

} // namespace bench
