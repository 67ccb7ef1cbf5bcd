#pragma once

#include "adapter/widgets/UIWindow.h"

class MainMenuScene;

/// The score of the best finished game among the saved ones, and the statistics that it is made of.
class HighscoreWindow : public UIWindow {
public:
    explicit HighscoreWindow(MainMenuScene* menu);

    void show() override;

private:
    void createTexts();
    void detachElements() { elements->detachChildren(); }
    void closeWindowCallback();

    MainMenuScene* menu = nullptr;
    /// Carries the texts of one showing.
    Shared<Sprite> elements;
};
