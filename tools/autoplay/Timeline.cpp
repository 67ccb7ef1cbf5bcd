/*
 * Keeps the log and the measurements of one playthrough by comparing the island with how it stood
 * at the last look. observe() is the polling step: it picks up new weeks, arrivals and won story
 * quests, while voyages, battles and the final score are reported by the caller. Story steps go
 * through noteStoryStep(), which also measures the lulls between them. The summary and the goals
 * read the totals gathered this way, so they cover the whole game only once the final score is
 * noted.
 */
#include "autoplay/Timeline.h"

#include "app/Shortcuts.h"
#include "autoplay/Hands.h"
#include "autoplay/Wishes.h"
#include "controller/RoundTimer.h"
#include "creatures/Pirate.h"
#include "engine/Platform.h"
#include "factories/QuestFactory.h"
#include "hud/MainHUD.h"
#include "hud/windows/QuestWindow.h"
#include "island/GameScene.h"
#include "quest/QuestListEntry.h"

#include <algorithm>
#include <ostream>

namespace autoplay {
namespace {

constexpr int minute = 60;
constexpr int hour = 60 * minute;

/// Beyond these, the game is taken to be stuck.
constexpr int longestWeek = 20 * minute;
constexpr int longestLullEver = 6 * hour;

// Fractions are dropped: 3725.9 seconds become 1:02:05.
std::string clockText(double seconds) {
    const int whole = static_cast<int>(seconds);
    return toString(whole / hour) + ":" + toTwoDigits(whole % hour / minute) + ":" + toTwoDigits(whole % minute);
}

int percent(std::ptrdiff_t part, std::ptrdiff_t whole) {
    return whole == 0 ? 0 : static_cast<int>(std::lround(100.0 * double(part) / double(whole)));
}

// The crew must not be empty, since its size is the divisor. Means are cut to whole numbers: 7 and
// 10 give 8.
std::string meanStats(const Crew& crew) {
    using creatures::Pirate;
    const auto mean = [&](auto stat) {
        int sum = 0;
        for (const auto& pirate : crew)
            sum += std::invoke(stat, *pirate);
        return toString(sum / static_cast<int>(crew.size()));
    };
    return "stamina " + mean(&Pirate::getStamina) + ", power " + mean(&Pirate::getPower) + ", dexterity " +
           mean(&Pirate::getDexterity) + ", luck " + mean(&Pirate::getLuck) + ", sailing " + mean(&Pirate::getSailing);
}

} // namespace

/// Only the quests of the catalogue: a saved offer may name another, which can never be won.
std::vector<int> getStoryQuestsOnOffer() {
    constexpr std::string_view idPrefix = "R::id::quest";
    std::vector<int> numbers;
    for (const auto& offer : mainHud().getQuestWindow()->getQuests())
        if (const std::string& id = offer->getQuestId(); offer->isStorylineQuest() && id.starts_with(idPrefix) &&
                                                         !factories::QuestFactory::s_instance->getQuestName(id).empty())
            numbers.push_back(parseInt(id.substr(idPrefix.size())));
    return numbers;
}

// Takes the present pirates and offers as known, so observe() announces only what changes later.
Timeline::Timeline(std::ostream& out, bool withDetails)
    : out(out), withDetails(withDetails), start(engine::platform().clock()),
      week(island().getRoundTimer()->getTotalWeeks()), pirates(island().getPirates().size()),
      storyQuestsOnOffer(getStoryQuestsOnOffer()) {}

double Timeline::now() const {
    return engine::platform().clock() - start;
}

void Timeline::print(const std::string& text) const {
    out << clockText(now()) << "  week " << week << ", gold " << island().getMoney() << ", fame " << island().getFame()
        << ", level " << island().getLevelOfHighestPirate() << ": " << text << std::endl;
}

void Timeline::noteDetail(const std::string& text) const {
    if (withDetails)
        print("  " + text);
}

void Timeline::noteStoryStep(const std::string& text) {
    // Steps at 600 and 1500 seconds make a lull of 900. lastStoryStep starts at 0, so the wait for
    // the first step counts too.
    longestLull = std::max(longestLull, now() - std::exchange(lastStoryStep, now()));
    print(text);
}

void Timeline::observe() {
    // Gold is sampled once for each change seen here, so weeks that pass between two calls share a
    // single entry.
    if (const int current = island().getRoundTimer()->getTotalWeeks(); current != week) {
        week = current;
        weekBegan = now();
        shortOfGold.push_back(isShortOfGoldForABuilding());
    }

    // pirates is both the number already announced and the index of the next, so several arrivals
    // are caught up in one call. On an island that began with one pirate, index 1 is the first
    // newcomer.
    for (; pirates < island().getPirates().size(); ++pirates) {
        if (pirates == 1)
            firstNewcomer = now();
        noteStoryStep(island().getPirates()[pirates]->getName() + " arrives");
    }

    // A number that was on offer at the last call and is no longer counts as won.
    const std::vector<int> before = std::exchange(storyQuestsOnOffer, getStoryQuestsOnOffer());
    for (const int number : before)
        if (std::ranges::count(storyQuestsOnOffer, number) == 0)
            noteStoryStep("story quest " + toString(number) + " is won");

    // Comes after the notes above, so a new week or story step found in this call restarts its
    // clock before it is judged.
    require(now() - weekBegan < longestWeek || island().getRoundTimer()->isAtLastWeek(), "the calendar stands still");
    require(now() - lastStoryStep < longestLullEver, "the story stands still");
}

void Timeline::noteVoyage(const quest::QuestListEntry& offer, const Crew& crew) {
    ++voyages;
    noteDetail(toString(std::ssize(crew)) + " sail on " +
               (offer.isStorylineQuest() ? offer.getQuestId() : "a quest of level " + toString(offer.getLevel())) +
               " with " + meanStats(crew));
}

void Timeline::noteBattle(bool won) {
    ++battles;
    battlesLost += won ? 0 : 1;
    noteDetail(won ? "a battle is won" : "a battle is lost");
}

void Timeline::noteFinalScore() {
    ended = true;
    // Counts as a story step, so the lull before the end is measured as well.
    noteStoryStep("the final score is " + toString(island().getGameStatistics().calculateHighscore()));
}

int Timeline::percentOfBattlesLost() const {
    return percent(battlesLost, battles);
}

int Timeline::percentShortOfGold() const {
    // 41 weeks give a half of 20, and 12 short weeks among those make 60 per cent. With fewer than
    // two weeks the half is empty and the result is 0.
    const std::ptrdiff_t half = std::ssize(shortOfGold) / 2;
    return percent(std::count(shortOfGold.begin(), shortOfGold.begin() + half, true), half);
}

void Timeline::printSummary() const {
    out << "played " << clockText(now()) << " | first newcomer " << clockText(firstNewcomer) << " | longest lull "
        << clockText(longestLull) << " | short of gold " << percentShortOfGold() << "% | voyages " << voyages
        << " | battles lost " << battlesLost << "/" << battles << " = " << percentOfBattlesLost() << "%" << std::endl;
}

void Timeline::requireGoals() const {
    // Reads the running clock, so time spent after the final score counts towards the five hours.
    require(now() >= 2 * hour && now() <= 5 * hour, "the game should last 2 to 5 hours");
    require(firstNewcomer <= 5 * minute, "the first newcomer should arrive within 5 minutes");
    require(longestLull <= 30 * minute, "the story should take a step every 30 minutes");
    require(percentShortOfGold() >= 50, "gold should limit building in most weeks of the first half");
    require(percentOfBattlesLost() >= 5 && percentOfBattlesLost() <= 30, "5 to 30 per cent of battles should be lost");
}

} // namespace autoplay
