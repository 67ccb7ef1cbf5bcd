#pragma once

#include "adapter/entity/Sprite.h"

/// A stat's picture with its value centred under it.
class PirateStatIcon : public Sprite {
public:
    PirateStatIcon(float x, float y, const std::string& pictureFile, int value);
};
