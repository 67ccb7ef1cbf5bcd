#pragma once

#include "adapter/entity/Text.h"

#include <array>

namespace hud::windows {

/// Shows the island's and the player's names, and offers to resume or to go home to the main menu without saving.
class PauseWindow : public Sprite {
public:
    PauseWindow();

    using Sprite::setVisible;
    /// Reads the names and the player's picture anew.
    void setVisible();
    void setInvisible();
    bool onAreaTouched(const TouchEvent& event) override;

private:
    enum Choice { RESUME, HOME, NONE };

    Choice findButtonUnder(const TouchEvent& event) const;
    static void buttonAction(Choice choice);

    std::array<Shared<Sprite>, NONE> buttons;
    Choice pressedButton = NONE;
    Shared<Sprite> malePicture;
    Shared<Sprite> femalePicture;
    Shared<Text> islandNameText;
    Shared<Text> playerNameText;
};

} // namespace hud::windows
