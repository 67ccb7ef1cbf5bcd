#pragma once

#include "adapter/widgets/UIRadioGroup.h"
#include "adapter/widgets/UIWindow.h"

class HelpWindowButton;

/// The in-game help: five tabs, each a scrolled page of text. It reopens on the page it was closed on.
class HelpWindow : public UIWindow {
public:
    explicit HelpWindow(Scene* scene);

    void close() override;

    void showGeneralView();
    void showMonsterView();
    void showBuildingsView();
    void showEventsView();
    void showPirateView();

private:
    using UIWindow::addButton;
    void addButton(float x, const std::string& pictureFile, void (HelpWindow::*showView)());
    static void onButtonPress(const Shared<HelpWindowButton>& tab);
    void showPage(const std::shared_ptr<UIScrollView>& view);

    UIRadioGroup<Shared<HelpWindowButton>> tabs;
};
