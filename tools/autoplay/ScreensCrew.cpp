// The windows that list offers, pirates, items and events.
#include "autoplay/Screens.h"

#include "app/Shortcuts.h"
#include "creatures/Pirate.h"
#include "event/Event.h"
#include "hud/MainHUD.h"
#include "hud/windows/InventoryWindow.h"
#include "hud/windows/QuestWindow.h"
#include "island/GameScene.h"
#include "quest/QuestListEntry.h"
#include "replay/Landmarks.h"

#include <limits>

namespace autoplay {
namespace {

using hud::MainHUD;

using replay::backButton;
using replay::cancelButton;
using replay::okButton;

// A missing value gives the list's length, which is a row past the end, so callers must pass
// something that is listed.
template <class List, class Value, class Projection = std::identity>
int indexOf(const List& list, const Value& value, Projection projection = {}) {
    return static_cast<int>(std::ranges::find(list, value, projection) - list.begin());
}

} // namespace

bool Screens::sendCrew(const Shared<quest::QuestListEntry>& offer, const Crew& crew) {
    tapMenuEntry(MainHUD::MISSION);
    if (!offer->isSelected())
        hands.tapRow(indexOf(mainHud().getQuestWindow()->getQuests(), offer));
    hands.tapPicture(okButton);

    // The first row starts out selected, and gives way only once there is another.
    const Crew listed = getRestedPirates();
    // With A, B and C listed and B and C chosen, B is tapped, then row 0 to drop A, then C. With A
    // and B chosen, only B is tapped, since A is selected already.
    const bool firstStays = std::ranges::count(crew, listed.front()) == 0;
    for (const auto& pirate : crew) {
        if (pirate != listed.front())
            hands.tapRow(indexOf(listed, pirate));
        if (firstStays && pirate == crew.front())
            hands.tapRow(0);
    }
    hands.tapPicture(okButton);
    // An offer that is gone with no quest under way is an ordinary refusal. One that is still on
    // the board falls through to the check below and throws.
    if (std::ranges::count(mainHud().getQuestWindow()->getQuests(), offer) == 0 && !island().isQuestInProgress())
        return false;
    require(island().isQuestInProgress() && hub().getMissionTeam() == crew, "the chosen crew did not set out");
    return true;
}

void Screens::equipCrew() {
    tapMenuEntry(MainHUD::TEAM);
    // One turn for each pirate. The inner loop moves fitting on, so a pirate's page is opened once
    // for all his changes, and what is left over belongs to the next pirate or is empty.
    for (auto fitting = findNextFitting(); fitting;) {
        const Shared<creatures::Pirate> pirate = fitting->pirate;
        hands.tapRow(indexOf(island().getPirates(), pirate));
        for (; fitting && fitting->pirate == pirate; fitting = findNextFitting()) {
            wear(*fitting->item);
            // Ends the errand on a change that did not take, which findNextFitting() could
            // otherwise ask for again without end.
            const Shared<objects::Item> worn = pirate->getItemOfType(fitting->item->getType());
            require(worn && worn->getItemId() == fitting->item->getItemId(),
                    pirate->getName() + " did not put on " + fitting->item->getName());
        }
        hands.tapPicture(backButton);
    }
    hands.tapPicture(cancelButton);
}

void Screens::wear(const objects::Item& item) {
    hands.tap(replay::findItemRow(item.getType()));
    // Matched by item id and not by object, so the first row with an equal item will do.
    hands.tapRow(indexOf(mainHud().getInventoryWindows()[item.getType()]->getRows(), item.getItemId(),
                         [](const auto& row) { return row->getItem()->getItemId(); }));
    hands.tapPicture(backButton);
}

void Screens::sellStash() {
    constexpr float sellButtonAcross = 0.87f;
    tapMenuEntry(MainHUD::SHOP);
    // Counted once and sold from the top, so three items mean three taps on row 0. A sale that
    // fails shows in the check afterwards.
    for (int left = replay::countStash(); left > 0; --left)
        hands.tapRow(0, sellButtonAcross);
    require(replay::countStash() == 0, "the shop did not buy everything");
    hands.tapPicture(cancelButton);
}

void Screens::holdEvent(const Shared<event::Event>& event) {
    constexpr double fireworksSeconds = 1.5;
    // Read before the tap, since a risen cost is the sign that the event was held.
    const int price = event->getCost();
    tapMenuEntry(MainHUD::EVENTS);
    hands.tapRow(indexOf(mainHud().getActiveEvents(), event));
    hands.tapPicture(replay::holdEventButton);
    // Unless the price could rise no further.
    require(event->getCost() > price || price == std::numeric_limits<int>::max(), event->getName() + " was not held");
    wait(fireworksSeconds);
}

} // namespace autoplay
