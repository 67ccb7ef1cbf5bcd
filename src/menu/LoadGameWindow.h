#pragma once

#include "adapter/widgets/UIWindow.h"
#include "saves/GameSave.h"

class MainMenuScene;

/// Pages through the saved games, and loads the manual or the automatic slot of one.
class LoadGameWindow : public UIWindow {
public:
    explicit LoadGameWindow(MainMenuScene* menu);

    /// Reads the save file, and opens on the game that was saved last.
    void show() override;

private:
    class SaveButton;

    void addFlashers();
    void showSave();
    void showNoSaves();
    void setTitle(int index, int count);
    void setNames(const std::string& first, const std::string& second);
    void scrollLeft() { scrollBy(-1); }
    void scrollRight() { scrollBy(1); }
    void scrollBy(int step);
    void selectAutoSaveCallback() { select(&GameSavePair::autoSave); }
    void selectManualSaveCallback() { select(&GameSavePair::manualSave); }
    void select(GameSave GameSavePair::*slot);
    void cancelCallback();

    MainMenuScene* menu = nullptr;
    Shared<Text> title;
    Shared<Text> names;
    /// Tells, once, where a damaged save file was kept, or which file could not be read.
    Shared<Text> notice;
    Shared<SaveButton> manualButton;
    Shared<SaveButton> autoButton;
    std::vector<GameSavePair> games;
    int current = 0;
    /// The save file is there, but was found unreadable when the window opened.
    bool isFileUnreadable = false;
};
