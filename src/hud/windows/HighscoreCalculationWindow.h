#pragma once

#include "hud/controls/Window.h"

namespace action {
class IInfiniteAction;
}

namespace hud::windows {

/// Congratulates the player at the end of the story and shows how the highscore comes about.
/// It stays attached for the whole game, and is only shown and hidden.
class HighscoreCalculationWindow : public controls::Window {
public:
    HighscoreCalculationWindow();

    /// The story step, which may be null, is signalled when the window closes, if the story whose node runs it, and
    /// so keeps it, is still there.
    void onAttach(action::IInfiniteAction* storyStep, Weak<const void> stepOwner);
    void onDetach();

private:
    void createInformation();
    void clearInformation();
    void addRow(int row, const std::string& labelKey, const std::string& formula, const std::string& result);
    static bool onOkButtonClicked();

    Shared<Sprite> okButton;
    /// Carries the texts of one showing.
    Shared<Sprite> information;
    action::IInfiniteAction* storyAction = nullptr;
    Weak<const void> storyActionOwner;
};

} // namespace hud::windows
