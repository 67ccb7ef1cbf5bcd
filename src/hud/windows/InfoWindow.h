#pragma once

#include "adapter/widgets/PressedButton.h"

namespace hud::windows {

/// The main menu's credits. It stays attached; the menu shows it by making it visible.
class InfoWindow : public Sprite {
public:
    InfoWindow();

    bool onAreaTouched(const TouchEvent& event) override;

private:
    void buttonAction();

    Shared<Sprite> okButton;
    PressedButton okPress{0.1f};
};

} // namespace hud::windows
