/*
 * Builds the strip's layers and turns the quest's events into one long sequence that the ship
 * runs: sail to an event, play its action, sail on, and at the right edge tell the hub. The ship
 * must exist before initNewQuest is called, because the voyage starts there at once. Pausing holds
 * the ship's updates, and the voyage with them.
 */
#include "hud/QuestProgressBar.h"

#include "app/Shortcuts.h"
#include "creatures/Pirate.h"
#include "engine/Actions.h"
#include "hud/ProgressEvent.h"
#include "quest/Quest.h"

#include <cmath>

using namespace engine::actions;

namespace hud {

namespace {

enum ShipTile { AT_SEA, ON_LAND };

constexpr int stripZ = -1;
constexpr int rollTag = 1;
constexpr float keelY = 32;
/// The framed sky sets the voyage off from the island's own sea. The ship starts and ends half outside the strip.
constexpr float skyHeight = 42;
constexpr float skyMargin = 18;

// Swings between 15 and -15 degrees, 0.75 seconds each way, until it is stopped. The tag lets
// changeShipLand end the roll without ending the voyage.
engine::ActionPtr createShipRollAction() {
    const auto heel = [](float degrees) { return easeInOut(rotateTo(0.75f, degrees), 2); };
    return tagged(rollTag, forever(sequence(heel(15), heel(-15))));
}

// Needs a team of at least one, which getCalculatedDuration checks before it calls. Skills of 3
// and 4 average 3.5.
float getAverageSailingOfTeam() {
    const BosunvaleActivity::Team& team = hub().getMissionTeam();
    int sum = 0;
    for (const auto& pirate : team)
        sum += pirate->getSailing();
    return float(sum) / float(team.size());
}

} // namespace

QuestProgressBar::QuestProgressBar(float width, float height, const Shared<quest::Quest>& quest) : width(width) {
    setZIndex(stripZ);
    add<Sprite>(-skyMargin, height - skyHeight, width + 2 * skyMargin, skyHeight, picture("missionProgressSky.png"))
        ->setZIndex(stripZ);
    addWater("missionProgressWaterBackFile", height, stripZ);
    ship = add<TiledSprite>(0, keelY, 28, height, picture(localized("missionProgressShipFile"), 2, 1));
    ship->setAnchor(0.5f, 1);
    ship->setZIndex(stripZ + 3);
    addWater("missionProgressWaterFrontFile", height, stripZ + 4);
    initNewQuest(*quest);
}

void QuestProgressBar::initNewQuest(const quest::Quest& quest) {
    events = quest.getProgressEvents();
    for (const auto& event : events)
        attachChild(event);
    startQuest();
}

void QuestProgressBar::addWater(const std::string& fileKey, float height, int z) {
    constexpr float depth = 9;
    constexpr int frameMilliseconds = 150;
    const auto water = add<AnimatedSprite>(0, height - depth, width, depth, picture(localized(fileKey), 1, 4));
    water->setZIndex(z);
    water->animate(frameMilliseconds, true);
}

void QuestProgressBar::startQuest() {
    changeShipSea();

    constexpr int startOfEmptyVoyage = 32;
    // Where the next leg starts, kept only to time it. Without events the single leg is timed as
    // if it began at 32, though the ship still sets out from 0.
    int x = events.empty() ? startOfEmptyVoyage : 0;
    std::vector<engine::ActionPtr> voyage{moveTo(0.1f, {0, keelY})};
    const auto sailTo = [&](float target) {
        voyage.push_back(moveTo(getCalculatedDuration(x, int(target)), {target, keelY}));
        x = int(target);
    };
    for (const auto& event : events) {
        sailTo(event->getX());
        voyage.push_back(event->generateAction());
    }
    sailTo(width);
    voyage.push_back(call([this] { onPathFinished(); }));
    ship->run(sequence(std::move(voyage)));
}

float QuestProgressBar::getCalculatedDuration(int fromX, int toX) {
    constexpr float shortestLegSeconds = 0.5f;
    // Points a second, for a crew so bad at sailing that it would never arrive.
    constexpr float driftSpeed = 1;
    if (hub().getMissionTeam().empty())
        return shortestLegSeconds;

    const float speed = std::trunc(resources().getFloat("quest-min-sailboat-speed-multiplier")) +
                        getAverageSailingOfTeam() * std::trunc(resources().getFloat("quest-sailboat-speed-multiplier"));
    // At speed 40 a leg of 100 points takes 2.5 seconds, while one of 10 points is held at 0.5
    // instead of 0.25. A speed of zero or less falls back to driftSpeed, so nothing is divided by
    // zero.
    return std::max(float(std::abs(toX - fromX)) / (speed > 0 ? speed : driftSpeed), shortestLegSeconds);
}

void QuestProgressBar::changeShipLand() {
    ship->setCurrentTileIndex(ON_LAND);
    // The roll would go on turning the ship ashore. It may be caught in mid-swing, so the rotation
    // is reset as well.
    ship->getNode()->stopAction(rollTag);
    ship->getNode()->setRotation(0);
}

void QuestProgressBar::changeShipSea() {
    ship->setCurrentTileIndex(AT_SEA);
    ship->run(createShipRollAction());
}

void QuestProgressBar::setHeld(bool held) {
    if (!ended)
        ship->setIgnoreUpdate(held);
}

void QuestProgressBar::stop() {
    if (ended)
        return;
    // Has to come before ended is set: from then on setHeld does nothing, and a paused ship would
    // never run the closing action.
    resume();
    ended = true;
    // Drops the rest of the voyage, whose last step would otherwise finish the quest a second
    // time.
    ship->clearEntityModifiers();
    // A frame later, since the hub is still on its way back from the lost battle.
    ship->run(call([this] { onPathFinished(); }));
}

void QuestProgressBar::onPathFinished() {
    ended = true;
    hub().finishQuest();
}

} // namespace hud
