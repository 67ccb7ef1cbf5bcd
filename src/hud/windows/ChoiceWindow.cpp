/*
 * Lays out a scrolling list with a cancel and an OK button, whose presses go to the subclass
 * through cancelCallback and okCallback.
 */
#include "hud/windows/ChoiceWindow.h"

ChoiceWindow::ChoiceWindow(Scene* scene) : UIWindow(scene), list(makeStandardList()) {
    addButtonBelowList(270, "cancel_button.png", [this] { cancelCallback(); });
    addButtonBelowList(137, "ok_button.png", [this] { okCallback(); });
    addScrollView(list);
}

void ChoiceWindow::appendRow(const Shared<UIButton>& row) {
    addRow(*list, row);
    rows.push_back(row);
}

void ChoiceWindow::clearRows() {
    list->removeAllChildren();
    // The member is already empty while the old buttons are deactivated.
    for (const auto& row : std::exchange(rows, {}))
        deactivateButton(row);
}
