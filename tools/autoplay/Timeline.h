#pragma once

#include "autoplay/Crew.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace quest {
class QuestListEntry;
}

namespace autoplay {

/// Prints the steps of the story as they happen, and measures the game against the goals of its balance.
/// Times are seconds of play since the island appeared.
class Timeline {
public:
    /// Needs the island.
    Timeline(std::ostream& out, bool withDetails);

    /// Notes what has changed since the last call. Throws replay::Failure for a game that no longer gets anywhere.
    void observe();
    void noteVoyage(const quest::QuestListEntry& offer, const Crew& crew);
    void noteBattle(bool won);
    void noteDetail(const std::string& text) const;
    void noteFinalScore();

    bool hasEnded() const { return ended; }
    int getWeeksPlayed() const { return static_cast<int>(shortOfGold.size()); }

    void printSummary() const;
    /// Throws replay::Failure for the first goal that the game has missed.
    void requireGoals() const;

private:
    double now() const;
    void print(const std::string& text) const;
    void noteStoryStep(const std::string& text);
    int percentOfBattlesLost() const;
    /// Of the weeks in the first half of the game.
    int percentShortOfGold() const;

    std::ostream& out;
    bool withDetails = false;
    double start = 0;

    int week = 0;
    double weekBegan = 0;
    std::size_t pirates = 0;
    std::vector<int> storyQuestsOnOffer;

    double firstNewcomer = 0;
    double lastStoryStep = 0;
    double longestLull = 0;
    int voyages = 0;
    int battles = 0;
    int battlesLost = 0;
    /// Week by week.
    std::vector<bool> shortOfGold;
    bool ended = false;
};

/// Their numbers, from 1, in order.
std::vector<int> getStoryQuestsOnOffer();

} // namespace autoplay
