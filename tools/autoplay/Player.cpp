/*
 * Decides what the simulated player does in each turn. A window raised by the game is answered
 * first; otherwise, while no quest is under way, errands are tried in a fixed order, and the first
 * one that acts uses up the turn. The outcome of a battle is remembered and steers the choice of
 * the next quest, while the last week on duty holds back the next voyage.
 */
#include "autoplay/Player.h"

#include "app/Shortcuts.h"
#include "autoplay/Screens.h"
#include "autoplay/Timeline.h"
#include "autoplay/Wishes.h"
#include "controller/RoundTimer.h"
#include "creatures/Pirate.h"
#include "hud/MainHUD.h"
#include "hud/windows/QuestWindow.h"
#include "island/GameScene.h"
#include "quest/QuestListEntry.h"
#include "structures/Road.h"

#include <algorithm>
#include <climits>

namespace autoplay {
namespace {

using creatures::Pirate;
using quest::QuestListEntry;

constexpr double turnSeconds = 0.5;
/// With nothing to do, the player watches the village for this many turns before thinking again.
constexpr int turnsBetweenErrands = 10;
/// Outings between two voyages: a crew that is always at sea earns and learns nothing in the village.
constexpr int shoreLeaveWeeks = 2;
constexpr int practiceAfterStoryDefeat = 1;
// The stash count at which selling is worth a visit, if nothing in it is to be equipped first.
constexpr int stashWorthSelling = 5;

int currentWeek() {
    return island().getRoundTimer()->getTotalWeeks();
}

/// After the calendar's last week no more weeks are counted, and so no shore leave.
bool isOnShoreLeave(int lastWeekOnDuty) {
    // With week 10 as the last on duty, weeks 11 and 12 are leave and the crew may sail in week
    // 13.
    return currentWeek() <= lastWeekOnDuty + shoreLeaveWeeks && !island().getRoundTimer()->isAtLastWeek();
}

const std::vector<Shared<QuestListEntry>>& offers() {
    return mainHud().getQuestWindow()->getQuests();
}

/// As the crew picker charges it: a saved cost may be as high as an int goes.
int fareOf(const QuestListEntry& offer, const Crew& crew) {
    // The product is formed in double because it could overflow an int, and is then limited to the
    // range of int.
    return saturateToInt(double(offer.getGoldCost()) * double(crew.size()));
}

} // namespace

// The last week on duty starts three weeks back, one more than the leave lasts, so the first
// voyage does not have to wait.
Player::Player(Screens& screens, Timeline& timeline, bool careless)
    : screens(screens), timeline(timeline), careless(careless), lastWeekOnDuty(currentWeek() - shoreLeaveWeeks - 1) {}

void Player::takeTurn() {
    if (answerGame())
        return;
    // Pirates without a home are left out: they do not recover, and would keep the crew on duty
    // for good.
    if (island().isQuestInProgress() || std::ranges::any_of(island().getPirates(), [](const auto& pirate) {
            return pirate->hasHome() && pirate->isRecoveringAfterQuest();
        }))
        lastWeekOnDuty = currentWeek();

    // The counter starts at 0, so the first free turn tries an errand. After a success it stays
    // negative and the next free turn tries again at once; after a fruitless try, ten turns pass
    // first.
    if (!island().isQuestInProgress() && --idleTurns < 0) {
        if (runErrand())
            return;
        idleTurns = turnsBetweenErrands;
    }
    screens.wait(turnSeconds);
}

bool Player::answerGame() {
    const Screens::Answered answered = screens.answerWindow();
    if (answered == Screens::Answered::FinalScore)
        timeline.noteFinalScore();
    if (answered == Screens::Answered::Formation) {
        // The whole battle is played within this one turn.
        lostLastVoyage = !screens.fight();
        timeline.noteBattle(!lostLastVoyage);
        // The flag still describes the voyage that led to this battle, since it is set when the
        // crew sails.
        if (lostLastVoyage && onStoryQuest)
            practiceNeeded = practiceAfterStoryDefeat;
    }
    return answered != Screens::Answered::Nothing;
}

bool Player::runErrand() {
    // The order matters: the save comes before anything that changes the village, and sailing
    // comes last, when there is nothing left to equip, sell or buy.
    return saveAtStoryQuest() || tendEquipment() || spendGold() || sail();
}

bool Player::saveAtStoryQuest() {
    const std::vector<int> onOffer = getStoryQuestsOnOffer();
    // Compares the last number on offer with the last one saved, so a quest is not saved twice
    // while its offer stands.
    if (onOffer.empty() || onOffer.back() <= savedStoryQuest)
        return false;
    if (screens.save()) {
        savedStoryQuest = onOffer.back();
        if (onSaved)
            onSaved(savedStoryQuest);
    }
    // A failed save also counts as the turn's action. The number is not recorded, so the save is
    // tried again next turn and the other errands wait until it works.
    screens.wait(turnSeconds);
    return true;
}

bool Player::tendEquipment() {
    const bool equip = !careless && findNextFitting();
    // Opening the menu is the last condition, so it happens just when there is work to do. A
    // careless player still sells.
    if ((!equip && replay::countStash() < stashWorthSelling) || !screens.openMenu())
        return false;
    if (equip)
        screens.equipCrew();
    else
        screens.sellStash();
    return true;
}

bool Player::spendGold() {
    const std::optional<Wish> wish = findNextWish(!careless);
    const Shared<QuestListEntry> offer = chooseOffer();
    // The fare of the next voyage is held back. A wish for 100 with a fare of 10 for each of 3
    // pirates needs 130 in gold. The sum is taken in double so that large costs cannot overflow.
    if (!wish || double(wish->cost) + (offer ? fareOf(*offer, getBestCrew()) : 0) > island().getMoney() ||
        !screens.openMenu())
        return false;
    if (wish->event)
        screens.holdEvent(wish->event);
    else
        buildPiece(*wish);
    timeline.noteDetail("buys " + wish->name + " for " + toString(wish->cost));
    return true;
}

void Player::buildPiece(const Wish& wish) {
    screens.openBuildMenu();
    // A cell that already holds something other than a dummy is cleared before the new piece is
    // placed.
    if (!island().findPanelAt(wish.cell)->isDummy())
        screens.demolish(wish.cell);
    for (const util::GridIndex& cell : wish.roads)
        screens.build(structures::Road::typeId, cell);
    screens.build(wish.pieceId, wish.cell);
    screens.closeBuildMenu();
}

bool Player::sail() {
    const Shared<QuestListEntry> offer = chooseOffer();
    const Crew crew = getBestCrew();
    // One recovering member holds back the whole crew; nobody is sent in their place.
    if (!offer || crew.empty() || island().isGameFinished() || isOnShoreLeave(lastWeekOnDuty) ||
        std::ranges::any_of(crew, &Pirate::isRecoveringAfterQuest) || fareOf(*offer, crew) > island().getMoney() ||
        !screens.openMenu())
        return false;

    // The menu has been opened by now, so the turn is spent even if the crew cannot be sent. The
    // practice count stays as it was, because no voyage took place.
    if (!screens.sendCrew(offer, crew)) {
        timeline.noteDetail("finds no chart to " + offer->getQuestId());
        return true;
    }
    onStoryQuest = offer->isStorylineQuest();
    // After a lost story battle the count is 1, so one voyage brings it back to 0 and the story is
    // tried again.
    practiceNeeded = std::max(practiceNeeded - 1, 0);
    timeline.noteVoyage(*offer, crew);
    return true;
}

/// The story comes first. Of the others, the richest that is not above the best pirate's level; after a defeat, or when
/// all are above it, the easiest.
Shared<QuestListEntry> Player::chooseOffer() const {
    const int level = lostLastVoyage ? 0 : island().getLevelOfHighestPirate();
    const auto appeal = [&](const Shared<QuestListEntry>& offer) {
        if (offer->isStorylineQuest())
            return practiceNeeded == 0 ? INT_MAX : INT_MIN;
        // At level 5, offers of level 3, 5 and 8 score 3, 5 and -8, so 5 wins. After a defeat the
        // level is 0, they score -3, -5 and -8, and 3 wins. A story quest that must wait scores
        // lowest of all, and is taken just when nothing else is on offer.
        return offer->getLevel() <= level ? offer->getLevel() : -offer->getLevel();
    };
    // The empty list is handled first because max_element would return its end, which must not be
    // dereferenced.
    return offers().empty() ? nullptr : *std::ranges::max_element(offers(), {}, appeal);
}

} // namespace autoplay
