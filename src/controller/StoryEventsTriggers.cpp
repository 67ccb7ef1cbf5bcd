// What sets the story going, and the short scripts that the controller builds itself.
#include "controller/StoryEvents.h"

#include "app/Analytics.h"
#include "app/Shortcuts.h"
#include "engine/Actions.h"
#include "factories/PanelFactory.h"
#include "factories/StorySequences.h"
#include "hud/FlyingAmount.h"
#include "hud/MainHUD.h"
#include "island/GameScene.h"
#include "structures/Building.h"
#include "structures/Panel.h"

using namespace engine::actions;

namespace controller {
namespace {

constexpr float highscoreDelaySeconds = 45;

} // namespace

// An opening with a recorded step is left to restartEvents, which continues it instead of starting
// over.
void StoryEvents::onStartGame() {
    if (!hasPlayedStartGameSequence && lastStartGameSequenceStep == notUnderWay)
        play(factories::createStartGameSequence(*this, 0));
}

void StoryEvents::restartEvents() {
    // The field names the last finished step, so play goes on with the one after it: 3 leads to
    // step 4.
    if (!hasPlayedStartGameSequence && lastStartGameSequenceStep != notUnderWay)
        play(factories::createStartGameSequence(*this, lastStartGameSequenceStep + 1));
    if (lastFameEventSequenceStep != notUnderWay) {
        // justStarted is -2, and adding 1 would give no valid step, so a script without a finished
        // step begins at 0.
        const int firstStep = lastFameEventSequenceStep == justStarted ? 0 : lastFameEventSequenceStep + 1;
        play(factories::createFameSequence(*this, currentFameEventSequence, firstStep));
    }
    if (showHighscore)
        showHighscoreWindow();
}

// Script n waits for entry n + 1 of the level table. With levels 0, 50 and 120, script 0 needs a
// fame of 50 and script 1 a fame of 120. A script whose entry is absent never starts, and while
// one is under way no other begins.
void StoryEvents::nextFameEvent(int fame) {
    const int number = currentFameEventSequence;
    if (number >= factories::fameSequenceCount || lastFameEventSequenceStep != notUnderWay)
        return;
    const std::vector<int> levels = resources().getIntegerArray("fame_level");
    if (number + 1 >= std::ssize(levels) || fame < levels[number + 1])
        return;
    // Set before the script plays, so that another call before its first step ends starts nothing,
    // and a game saved meanwhile takes the script up from its beginning.
    lastFameEventSequenceStep = justStarted;
    flurryLogParams("newPirate", "id", toString(number));
    runFameSequence(number);
}

void StoryEvents::runFameSequence(int number) {
    play(factories::createFameSequence(*this, number, 0));
}

void StoryEvents::runTestSequence() {
    play(factories::createTestSequence(*this));
}

void StoryEvents::afterFirstQuestTutorial() {
    // This holds off every save: one made under the message would have the quest's cost but never its reward.
    island().setQuestInProgress(true);
    const auto reward = [] {
        island().setQuestInProgress(false);
        island().finishSuccessfullyFirstQuestAfterTutorial();
    };
    // The reward is a step of its own behind the window, so it comes only once the message has
    // been read.
    play({createNewWindowActionResourceIDs("firstBattleOver", "firstBattleOverTitle"), call(reward)});
}

// Joined into one script, the second building's steps wait for the first's. Two calls of play
// would run them side by side.
void StoryEvents::newUnlockedBuilding(const std::string& firstId, const std::string& secondId) {
    factories::Script script = factories::createUnlockBuildingSequence(*this, firstId);
    std::ranges::copy(factories::createUnlockBuildingSequence(*this, secondId), std::back_inserter(script));
    play(script);
}

void StoryEvents::onTenSeagullsKilled() {
    play({createNewWindowActionResourceIDs("seagulls10", "seagulls10Title")});
}

void StoryEvents::onFundsLow() {
    // The first flag is saved and holds for the whole game; the second covers the time between the
    // message and the payment.
    if (fundsLowMessageShown || moneyBoostUnderWay)
        return;
    // This tavern is made only to be asked about its price and whether the island may hold it; it
    // is not placed here.
    const auto tavern = factories::PanelFactory::s_instance->createBuilding(structures::Building::tavernId);
    if (!island().mayHoldAnother(*tavern))
        return;

    moneyBoostUnderWay = true;
    const int amount = tavern->getPrice();
    const std::string text = replaceAll(localized("money-boost-message"), "%value", toString(amount));
    // The flags and the money change in one step, so a save finds the boost either paid and noted
    // or neither.
    const auto pay = [this, amount] {
        fundsLowMessageShown = true;
        moneyBoostUnderWay = false;
        island().addMoney(amount);
    };
    // Once the message is read, the amount flies to the money display, and the balance rises only
    // after the flight's time has passed.
    play({createNewWindowActionStrings(text, localized("money-boost-title"), picture("gold.png")),
          sequence(call([amount] { hud::flyAmountToMoney(amount); }), delay(hud::amountFlightSeconds), call(pay))});
}

void StoryEvents::showHighscoreWindow() {
    // Set before the delay, so that a game saved during the wait still shows the window. After
    // loading, the full 45 seconds run again.
    showHighscore = true;
    play({delay(highscoreDelaySeconds),
          windowStep([this](action::IInfiniteAction& step) { openHighscoreAction(step); })});
}

void StoryEvents::openHighscoreAction(action::IInfiniteAction& step) {
    // Cleared as the window opens, so a game saved from here on does not bring it up again.
    showHighscore = false;
    // The window may stay open for longer than the story that waits for it.
    mainHud().attachHighscoreCalculationWindow(&step, weak_from_this());
}

} // namespace controller
