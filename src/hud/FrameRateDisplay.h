#pragma once

#include "adapter/entity/Text.h"

/// The frames per second, for developers.
class FrameRateDisplay : public Text {
public:
    FrameRateDisplay(float x, float y);

private:
    void countFrame(float seconds);

    int frames = 0;
    float elapsed = 0;
};
