/*
 * Lists how each statistic contributes to the highscore, with the total below, and reports back to
 * the story when it is closed. onAttach() builds the texts, shows the window and makes the OK
 * button touchable; the button asks the HUD to detach the window, and onDetach() undoes all that
 * and signals the waiting story step. The texts hang on a sprite of their own, so they can be
 * replaced without touching the button.
 */
#include "hud/windows/HighscoreCalculationWindow.h"

#include "actions/IInfiniteAction.h"
#include "adapter/entity/Text.h"
#include "app/Shortcuts.h"
#include "hud/MainHUD.h"
#include "island/GameScene.h"
#include "pools/IconPool.h"

namespace hud::windows {
namespace {

constexpr float firstRowY = 75;
constexpr float rowHeight = 13;

struct Score {
    const char* labelKey = "";
    // The getter is called on the current statistics for each showing, so the table itself holds
    // no game state.
    unsigned (GameStatistics::*counter)() const = nullptr;
    float weight = 1;
    // Says whether the count is divided by the weight instead of multiplied. With a count of 50
    // and a weight of 20, the row's result is 2.5 when dividing and 1000 when multiplying.
    bool divides = false;
};

using Stats = GameStatistics;

constexpr Score scores[] = {
    {"highscoreTotalGoldEarned", &Stats::getTotalGoldEarned, Stats::getTotalGoldCoefficient()},
    {"highscoreTotalFame", &Stats::getTotalFame, Stats::getTotalFameDivideCoefficient(), true},
    {"highscoreUniqueBuildings", &Stats::getUniqueBuildingsCount, Stats::getUniqueBuildingsCoefficient()},
    {"highscoreDefeatedEnemies", &Stats::getDefeatedEnemiesCount, Stats::getDefeatedEnemiesCoefficient()},
    {"highscoreItemsGathered", &Stats::getGatheredItemsCount, Stats::getGatheredItemsCoefficient()},
    {"highscoreQuestsDone", &Stats::getQuestsDoneCount, Stats::getQuestsDoneCoefficient()},
};

std::string formulaText(unsigned count, bool divides, float weight) {
    return toString(count) + (divides ? " / " : " x ") + toFloatString(weight);
}

Shared<Text> makeText(engine::Vec2 position, const std::string& text, engine::Size box, HAlign alignment, float size) {
    return tinted(make<Text>(position.x, position.y, boldFont(), text, box, alignment, VAlign::Center, size),
                  colors::ink);
}

} // namespace

HighscoreCalculationWindow::HighscoreCalculationWindow()
    : Window(localized("highscoreCalculationWindowTitle")),
      okButton(make<Sprite>(0, 0, icons().getButton(pools::IconPool::OK_BUTTON))) {
    addButton(okButton);
    information = add<Sprite>();
    setVisible(false);
}

void HighscoreCalculationWindow::onAttach(action::IInfiniteAction* storyStep, Weak<const void> stepOwner) {
    createInformation();
    setVisible(true);
    setIgnoreUpdate(false);
    storyAction = storyStep;
    storyActionOwner = std::move(stepOwner);
    mainHud().registerAnonymousTouchArea(okButton,
                                         [](const Shared<Sprite>&, const TouchEvent&) { return onOkButtonClicked(); });
}

void HighscoreCalculationWindow::onDetach() {
    // The touch area is registered only by onAttach(), which also makes the window visible, so a
    // detach while hidden has nothing to unregister.
    if (isVisible())
        mainHud().unregisterAnonymousTouchArea(okButton);
    clearInformation();
    setVisible(false);
    setIgnoreUpdate(true);
    // The members are emptied before the signal, so one showing signals its step at most once, and
    // a showing started by the signal keeps its own step.
    action::IInfiniteAction* const step = std::exchange(storyAction, nullptr);
    // The step is a plain pointer that lives only as long as its owner. The lock proves the owner
    // is still there and keeps it alive until the signal has returned.
    if (const auto owner = std::exchange(storyActionOwner, {}).lock(); step && owner)
        step->setDoneSignal();
}

void HighscoreCalculationWindow::createInformation() {
    const GameStatistics& statistics = island().getGameStatistics();
    // Drops the texts of an earlier showing, which would otherwise lie under the new ones.
    clearInformation();
    const auto congratulationText =
        makeText({147, 55}, localized("highscoreCongratilations"), {250, 20}, HAlign::Center, 13);
    information->attachChild(congratulationText);

    int row = 0;
    for (const Score& score : scores) {
        const unsigned count = (statistics.*score.counter)();
        const float points = score.divides ? count / score.weight : count * score.weight;
        addRow(row++, score.labelKey, formulaText(count, score.divides, score.weight), toFloatString(points));
    }
    // The weeks are not in the table because their result comes ready-made as a string. They take
    // row 6, after the six scores, at y = 75 + 6 * 13 = 153.
    addRow(row, "highscoreWeeksPassed",
           formulaText(statistics.getWeeksPassed(), true, Stats::getWeeksPassedDivideCoefficient()),
           statistics.getWeeksPassedString());

    const auto totalText =
        makeText({157, 169}, toString(statistics.calculateHighscore()), {250, 40}, HAlign::Center, 20);
    information->attachChild(totalText);
}

void HighscoreCalculationWindow::clearInformation() {
    information->detachChildren();
}

void HighscoreCalculationWindow::addRow(int row, const std::string& labelKey, const std::string& formula,
                                        const std::string& result) {
    constexpr float fontSize = 10;
    const float y = firstRowY + row * rowHeight;
    information->attachChild(makeText({15, y}, localized(labelKey), {150, rowHeight}, HAlign::Left, fontSize));
    information->attachChild(makeText({150, y}, formula, {100, rowHeight}, HAlign::Left, fontSize));
    information->attachChild(makeText({285, y}, result, {100, rowHeight}, HAlign::Right, fontSize));
}

bool HighscoreCalculationWindow::onOkButtonClicked() {
    playSound("R::id::fxButton1");
    mainHud().detachHighscoreCalculationWindow();
    return true;
}

} // namespace hud::windows
