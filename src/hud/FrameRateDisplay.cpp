#include "hud/FrameRateDisplay.h"

#include "engine/Action.h"
#include "pools/Fonts.h"
#include "util/Utils.h"

#include <cmath>

namespace {

constexpr float sampleSeconds = 0.5f;

} // namespace

/// An action, because an action is stepped exactly once in every frame.
class FrameRateDisplay::Counter : public engine::Action {
public:
    explicit Counter(Text& display) : display(display) {}

private:
    float onStep(float seconds) override {
        ++frames;
        elapsed += seconds;
        if (elapsed >= sampleSeconds) {
            display.setText(toString(std::lround(frames / elapsed)) + " fps");
            frames = 0;
            elapsed = 0;
        }
        return 0;
    }

    Text& display;
    int frames = 0;
    float elapsed = 0;
};

FrameRateDisplay::FrameRateDisplay(float x, float y) : Text(x, y, pools::Fonts::boldFile, "", 12) {
    run(std::make_shared<Counter>(*this));
}
