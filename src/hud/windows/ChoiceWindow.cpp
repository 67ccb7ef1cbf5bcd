#include "hud/windows/ChoiceWindow.h"

ChoiceWindow::ChoiceWindow(Scene* scene) : UIWindow(scene), list(UIScrollView::create(105, 83, {271, 132})) {
    // A row that is half scrolled out reaches under the buttons.
    constexpr int beforeRows = 2;
    addButton(
        270, 220, "cancel_button.png", [this] { cancelCallback(); }, beforeRows);
    addButton(
        137, 220, "ok_button.png", [this] { okCallback(); }, beforeRows);
    addScrollView(list);
}

void ChoiceWindow::appendRow(const Shared<UIButton>& row) {
    addRow(*list, row);
    rows.push_back(row);
}

void ChoiceWindow::clearRows() {
    list->removeAllChildren();
    for (const auto& row : std::exchange(rows, {}))
        deactivateButton(row);
}
