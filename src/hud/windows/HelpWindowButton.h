#pragma once

#include "adapter/widgets/UIButton.h"

/// A tab of the help window. The tab group takes over its button callback, so it keeps its own action apart.
class HelpWindowButton : public UIButton {
public:
    HelpWindowButton(float x, float y, const std::string& pictureFile, Callback pageAction)
        : UIButton(x, y, pictureFile), pageAction(std::move(pageAction)) {}

    void openPage() const { pageAction(); }

private:
    Callback pageAction;
};
