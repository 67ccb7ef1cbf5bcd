// A quest's way through the HUD: the offer, the voyage's strip, the formation, and the rewards.
#include "hud/MainHUD.h"

#include "app/Shortcuts.h"
#include "controller/StoryEvents.h"
#include "creatures/Pirate.h"
#include "engine/LineBreaks.h"
#include "hud/QuestProgressBar.h"
#include "hud/windows/AfterQuestWindow.h"
#include "hud/windows/BuildMenu.h"
#include "hud/windows/QuestRewardWindow.h"
#include "hud/windows/QuestWindow.h"
#include "hud/windows/tacticsMap/TacticsMap.h"
#include "island/GameScene.h"
#include "quest/Quest.h"
#include "quest/QuestGenerator.h"
#include "quest/QuestListEntry.h"
#include "quest/QuestRewards.h"
#include "saves/SaveAndLoad.h"

namespace hud {
namespace {

constexpr float stripHeight = 32;
// Distance from the screen's bottom to the strip's top; with its height of 32 the strip covers 70
// down to 38 units above the bottom.
constexpr float stripAboveBottom = 70;

std::string quotedName(const quest::QuestListEntry& offer) {
    return "'" + offer.getName() + "'";
}

std::string newQuestMessage(const std::string& names) {
    return engine::joinWords(localized("bottleMessageNewQuest"), names);
}

// Reads the island's next quest anew at each call and does not test it for null, so callers need a
// quest to be present.
quest::QuestRewards currentRewards() {
    return island().getNextQuest()->getQuestRewards();
}

} // namespace

void MainHUD::addQuest(const Shared<quest::QuestListEntry>& offer) {
    questWindow->addQuest(offer);
}

void MainHUD::addSavedQuest(const Shared<Saveable>& object) {
    if (const auto offer = as<quest::QuestListEntry>(object))
        addQuest(offer);
}

void MainHUD::addRandomQuest() {
    const auto offer = quest::QuestGenerator::generateRandomQuestListEntry();
    addQuest(offer);
    addMessage(newQuestMessage(quotedName(*offer)));
}

// The separators also set the number of offers: three passes give a list such as 'A', 'B' and 'C',
// with the empty last one closing it.
void MainHUD::addFirstQuests() {
    std::string names;
    const std::string separators[] = {", ", " " + localized("bottleMessageAnd") + " ", ""};
    for (const std::string& separator : separators) {
        const auto offer = quest::QuestGenerator::generateRandomQuestListEntry();
        addQuest(offer);
        names += quotedName(*offer) + separator;
    }
    addMessage(newQuestMessage(names));
}

// An id for which the generator returns no offer adds no quest and shows no message.
void MainHUD::addQuestById(const std::string& id) {
    if (const auto offer = quest::QuestGenerator::generateStoryQuestListEntry(id)) {
        addQuest(offer);
        addMessage(newQuestMessage(quotedName(*offer) + "."));
    }
}

// The strip of an earlier voyage is removed first, so there is one at most. The new one takes its
// left side and width from the message strip.
void MainHUD::startQuest(const Shared<quest::Quest>& voyage) {
    playSound("R::id::fxQuestStart");
    detachQuestProgressBar();
    questProgressBar = add<QuestProgressBar>(notificationBackground->getWidth(), stripHeight, voyage);
    questProgressBar->setPosition(notificationBackground->getX(), visibleArea().bottom() - stripAboveBottom);
}

void MainHUD::detachQuestProgressBar() {
    // Forgetting the strip keeps later pauses and resumes from ending the voyage a second time.
    detachChild(std::exchange(questProgressBar, {}));
}

// A map that is already shown is left alone, so it is neither attached nor paused for twice.
void MainHUD::attachTacticsMap(const Shared<quest::BattleScenario>& scenario) {
    if (tacticsMap->isShown())
        return;
    tacticsLayer->attachChild(tacticsMap);
    tacticsMap->show(scenario, hub().getCurrentQuestPirateLayoutHint());
    pauseForWindow();
    deactivate();
}

// The outcome windows are reused and hideQuestOutcome() leaves their touch area registered, hence
// the check: a second showing must not register it again.
void MainHUD::showQuestOutcome(const Shared<Sprite>& window) {
    attachChild(window);
    if (!isTouchAreaRegistered(window))
        registerTouchArea(window);
    window->setVisible(true);
    pauseForWindow();
}

void MainHUD::hideQuestOutcome(const Shared<Sprite>& window) {
    detachChild(window);
    window->setVisible(false);
    onUIWindowClose();
}

// Story rewards are granted here, at the moment they are listed: each field that is not empty goes
// both to the game and to the window. Gold, fame and experience wait for payQuest(). Without a
// story reward this step is skipped and the reward window, which pays, opens at once.
void MainHUD::attachAfterQuestWindow() {
    const quest::QuestRewards rewards = currentRewards();
    if (!rewards.hasAnyStoryReward()) {
        attachQuestRewardWindow(true);
        return;
    }

    if (!rewards.ship.empty()) {
        island().attachShip(rewards.ship);
        afterQuestWindow->addShip(rewards.ship);
    }
    if (!rewards.building.empty()) {
        enableBuilding(rewards.building);
        afterQuestWindow->addBuilding(rewards.building);
    }
    if (!rewards.building2.empty()) {
        enableBuilding(rewards.building2);
        afterQuestWindow->addBuilding2(rewards.building2);
    }
    if (!rewards.decoration.empty()) {
        enableBuilding(rewards.decoration);
        afterQuestWindow->addDecoration(rewards.decoration);
    }
    if (!rewards.event.empty()) {
        addEventById(quest::parseEventNumber(rewards.event));
        afterQuestWindow->addEvent(rewards.event);
    }
    if (!rewards.item.empty()) {
        addInventoryItem(rewards.item, 1);
        afterQuestWindow->addItem(rewards.item);
    }
    showQuestOutcome(afterQuestWindow);
}

void MainHUD::detachAfterQuestWindow() {
    hideQuestOutcome(afterQuestWindow);
    const quest::QuestRewards rewards = currentRewards();
    if (const auto story = hub().getStoryEvents())
        story->newUnlockedBuilding(rewards.building, rewards.building2);
    attachQuestRewardWindow(true);
    // The island saved when the ship came home, which was before this payment.
    SaveAndLoad::s_instance->save(true);
}

// Settles what open windows still hold back. While the story rewards are on show the quest is
// unpaid, so it is paid here and questPaidEarly records it; a second call, or the reward window
// later, then does not pay again. The visibility test comes first so that the mark is not set
// without a payment.
void MainHUD::payDues() {
    buildMenu->payRefunds();
    island().onMessageWindowClosed(); // The fame for the seagulls waits for that.
    if (afterQuestWindow->isVisible() && !std::exchange(questPaidEarly, true))
        payQuest();
}

// A failed quest shows zeros and pays nothing. On success the exchange both reads and resets the
// early mark; if payDues() already paid, payQuest() has filled in this window's figures too, so
// showing it is enough.
void MainHUD::attachQuestRewardWindow(bool success) {
    if (!success)
        questRewardWindow->setQuestRewards(0, 0, 0, {}, false);
    else if (!std::exchange(questPaidEarly, false))
        payQuest();
    showQuestOutcome(questRewardWindow);
}

void MainHUD::detachQuestRewardWindow() {
    hideQuestOutcome(questRewardWindow);
    island().showAfterQuestBalloon();
}

// The highest level in the team counts, and 1 is the least, even for an empty team. Experience is
// rounded to the nearest whole and fame is rounded down: levels 2 and 5 with both multipliers at
// 1.5 give 7.5, hence 8 experience and 7 fame.
void MainHUD::payQuest() {
    const quest::QuestRewards rewards = currentRewards();
    const BosunvaleActivity::Team& team = hub().getMissionTeam();
    int level = 1;
    for (const Shared<creatures::Pirate>& pirate : team)
        level = std::max(level, pirate->getLevel());
    const int xp = saturateToInt(std::floor(0.5 + level * double(rewards.xpMultiplier)));
    const int fame = saturateToInt(std::floor(float(level) * rewards.fameMultiplier));
    questRewardWindow->setQuestRewards(rewards.gold, fame, xp, rewards.itemIds, true);

    // Each pirate gets the full amount, not a share of it. The boost applies to the player's own
    // pirate alone and is not in the window's figure: with a boost of 1.5, a shown 8 becomes 12
    // for that pirate.
    const float playerBoost = resources().getFloat("alter-ego-xp-boost");
    for (const Shared<creatures::Pirate>& pirate : team)
        pirate->alterXp(saturateToShort(pirate == island().getAlterEgo() ? float(xp) * playerBoost : float(xp)));
    island().addMoney(rewards.gold);
    island().addFame(fame);
}

} // namespace hud
