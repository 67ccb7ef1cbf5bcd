/*
 * Fills a window with the score and statistics of the best finished game. The constructor makes
 * the parts that last: the title, the cancel button and an empty sprite. Each showing reads the
 * saves again and hangs new texts on that sprite, and closing by the button detaches them and
 * wakes the menu.
 */
#include "menu/HighscoreWindow.h"

#include "adapter/entity/Text.h"
#include "app/Shortcuts.h"
#include "menu/MainMenuScene.h"
#include "saves/GameSave.h"
#include "saves/SaveAndLoad.h"

HighscoreWindow::HighscoreWindow(MainMenuScene* menu) : UIWindow(menu), menu(menu), elements(add<Sprite>()) {
    setTitle(localized("highscoreWindowTitle"));
    addButton(206, 224, "cancel_button.png", [this] { closeWindowCallback(); });
}

void HighscoreWindow::show() {
    UIWindow::show();
    createTexts();
}

void HighscoreWindow::createTexts() {
    const auto addText = [this](float x, float y, const std::string& text, engine::Size box, HAlign align, float size) {
        tinted(elements->add<Text>(x, y, boldFont(), text, box, align, VAlign::Center, size), colors::ink);
    };

    GameSave best;
    // Without a finished game, a single line says so and no rows are made.
    if (!SaveAndLoad::s_instance->getHighscoreGameInfo(best)) {
        addText(240, 120, localized("highscoreNoFinishedGame"), {250, 40}, HAlign::Center, 14);
        return;
    }

    const GameStatistics& statistics = best.statistics;
    addText(240, 100, toString(statistics.calculateHighscore()), {250, 40}, HAlign::Center, 20);
    const std::pair<const char*, std::string> rows[] = {
        {"highscoreTotalGoldEarned", toString(statistics.getTotalGoldEarned())},
        {"highscoreTotalFame", toString(statistics.getTotalFame())},
        {"highscoreUniqueBuildings", toString(statistics.getUniqueBuildingsCount())},
        {"highscoreDefeatedEnemies", toString(statistics.getDefeatedEnemiesCount())},
        {"highscoreItemsGathered", toString(statistics.getGatheredItemsCount())},
        {"highscoreQuestsDone", toString(statistics.getQuestsDoneCount())},
        {"highscoreWeeksPassed", statistics.getWeeksPassedString()},
    };
    constexpr float rowHeight = 15;
    float y = 120;
    // Row n stands at 120 + 15n, so the seven rows run from 120 to 210. Another row would come to
    // 225, level with the cancel button at 224.
    for (const auto& [key, value] : rows) {
        addText(110, y, localized(key), {150, rowHeight}, HAlign::Left, 11);
        addText(350, y, value, {100, rowHeight}, HAlign::Right, 11);
        y += rowHeight;
    }
}

void HighscoreWindow::closeWindowCallback() {
    // show adds a full set of texts each time, so without this the next showing would be written
    // over the old one.
    detachElements();
    menu->resume();
    close();
}
