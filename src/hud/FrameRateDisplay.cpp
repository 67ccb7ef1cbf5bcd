/*
 * Counts frames and their time, and once at least half a second has gathered shows the average and
 * starts over: 31 frames in 0.51 seconds give 61 fps.
 */
#include "hud/FrameRateDisplay.h"

#include "engine/Actions.h"
#include "pools/Fonts.h"
#include "util/Utils.h"

#include <cmath>

namespace {

constexpr float sampleSeconds = 0.5f;

} // namespace

FrameRateDisplay::FrameRateDisplay(float x, float y) : Text(x, y, pools::Fonts::boldFile, "", 12) {
    run(engine::actions::everyFrame([this](float seconds) { countFrame(seconds); }));
}

void FrameRateDisplay::countFrame(float seconds) {
    ++frames;
    elapsed += seconds;
    if (elapsed >= sampleSeconds) {
        setText(toString(std::lround(frames / elapsed)) + " fps");
        frames = 0;
        elapsed = 0;
    }
}
