#pragma once

#include "autoplay/Crew.h"

#include <functional>

namespace quest {
class QuestListEntry;
}

namespace autoplay {

class Screens;
class Timeline;
struct Wish;

/// A sensible player's plan: read what comes up, house and equip everyone, spend the gold, and sail whenever the best
/// crew has had some shore leave. It knows what the screens tell, and so not how a battle will go.
class Player {
public:
    /// The careless player never equips anyone and never holds an event.
    Player(Screens& screens, Timeline& timeline, bool careless);

    /// Does one thing, or else lets a moment pass.
    void takeTurn();

    /// Told the story quest's number when the game has been saved at its offer.
    std::function<void(int)> onSaved;

private:
    bool answerGame();
    bool runErrand();
    bool saveAtStoryQuest();
    bool tendEquipment();
    bool spendGold();
    void buildPiece(const Wish& wish);
    bool sail();
    Shared<quest::QuestListEntry> chooseOffer() const;

    Screens& screens;
    Timeline& timeline;
    bool careless = false;

    int idleTurns = 0;
    int savedStoryQuest = 0;
    /// The latest week in which some of the crew were away or recovering.
    int lastWeekOnDuty = -1;
    /// How many random quests to sail on before the story is tried again.
    int practiceNeeded = 0;
    bool lostLastVoyage = false;
    bool onStoryQuest = false;
};

} // namespace autoplay
