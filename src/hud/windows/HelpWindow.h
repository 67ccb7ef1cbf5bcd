#pragma once

#include "adapter/widgets/UIRadioGroup.h"
#include "adapter/widgets/UIWindow.h"

class HelpWindowButton;

/// The in-game help: five tabs, each a scrolled page of text. It reopens on the page it was closed on.
class HelpWindow : public UIWindow {
public:
    explicit HelpWindow(Scene* scene);

    void close() override;

private:
    void showPage(const std::string& textKey, std::size_t attributeCount);

    UIRadioGroup<Shared<HelpWindowButton>> tabs;
};
