#pragma once

#include "adapter/entity/Text.h"

namespace hud::controls {

/// A titled panel of 300 x 240 at (90, 33). It only draws: sub-classes handle their own touches.
class Window : public Sprite {
public:
    explicit Window(const std::string& titleText);

    void addButton(const Shared<Sprite>& button);

protected:
    virtual void onAddButton() {}

    Shared<Text> title;
};

} // namespace hud::controls
