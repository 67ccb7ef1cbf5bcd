#pragma once

#include "adapter/entity/Text.h"

/// The frames per second, for developers.
class FrameRateDisplay : public Text {
public:
    FrameRateDisplay(float x, float y);

private:
    class Counter;
};
