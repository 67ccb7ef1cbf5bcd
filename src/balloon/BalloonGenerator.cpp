/*
 * Picks what pirates say and wraps it in speech balloons. The constructor reads all the lists of
 * texts once; after that each method draws a random text, puts the names in and returns the
 * balloon, without showing it. An empty pointer or an empty vector means that nothing is said,
 * which is a common result because several occasions depend on a draw, so callers must expect it.
 */
#include "balloon/BalloonGenerator.h"

#include "app/Shortcuts.h"
#include "balloon/SpeechBalloon.h"
#include "creatures/Pirate.h"
#include "island/GameScene.h"
#include "structures/Building.h"

namespace balloon {
namespace {

/// One chance in outOf.
struct Odds {
    int outOf = 1;
    // Any number from 0 to outOf - 1 gives the same chance; one outside that range would not win
    // at all.
    int winner = 0;

    bool draw() const { return randomBelow(outOf) == winner; }
};

// Wins when a draw from 0 to 5 gives 2, which is one time in six.
constexpr Odds anyTimeOdds{6, 2};
constexpr Odds meetingOdds{4, 2};
constexpr Odds visitOdds{6, 3};

/// The endings of a building's id and of the key of its texts.
constexpr std::pair<const char*, const char*> visitLists[] = {
    {"Shipyard", "shipyard"},     {"House00", "house"}, {"House01", "house"},
    {"House02", "house"},         {"House03", "house"}, {"House04", "house"},
    {"House05", "house"},         {"Tavern", "tavern"}, {"Armory", "armory"},
    {"Blacksmith", "blacksmith"}, {"Coco", "coco"},     {"Diner", "diner"},
    {"Disco", "disco"},           {"Spa", "spa"},       {"Witch", "witch"},
    {"Campfire", "campfire"},
};

std::vector<std::string> readTexts(const std::string& occasion) {
    // The occasion "building_spa" reads the array "balloon_building_spa".
    return resources().getStringArray("balloon_" + occasion);
}

} // namespace

// ResourceManager must exist before this, as the texts are read through it.
BalloonGenerator::BalloonGenerator()
    : Singleton(this), anyTimeFemale(readTexts("anytime_female")), anyTimeMale(readTexts("anytime_male")),
      gameStart(readTexts("gameStart")), greetings(readTexts("meeting1")), answers(readTexts("meeting2")),
      questCompleted(readTexts("quest_completed")), questFailed(readTexts("quest_failed")),
      noHouse(readTexts("no_house")) {
    for (const auto& [building, list] : visitLists)
        visitsByBuildingId[std::string("R::id::building") + building] = readTexts(std::string("building_") + list);
}

std::string BalloonGenerator::replaceTextArtifacts(const creatures::Pirate& pirate, std::string text) {
    text = replaceAll(text, "%firstPirate", pirate.getName());
    text = replaceAll(text, "%islandName", island().getIslandName());
    // Drops the backslashes that escape characters in the texts, so that It\'s becomes It's. It
    // runs after the names are in, so it applies to them too.
    std::erase(text, '\\');
    return text;
}

std::string BalloonGenerator::replaceTextArtifacts(const creatures::Pirate& first, const creatures::Pirate& second,
                                                   std::string text) {
    // The second name goes in last, after the backslashes are gone.
    return replaceAll(replaceTextArtifacts(first, std::move(text)), "%secondPirate", second.getName());
}

Shared<SpeechBalloon> BalloonGenerator::newRemark(const Texts& texts, const creatures::Pirate& pirate) {
    return texts.empty() ? nullptr : make<SpeechBalloon>(replaceTextArtifacts(pirate, randomEntry(texts)), false);
}

Shared<SpeechBalloon> BalloonGenerator::newStartGameBalloon(const creatures::Pirate& pirate) const {
    return newRemark(gameStart, pirate);
}

Shared<SpeechBalloon> BalloonGenerator::newAfterQuestBalloon(const creatures::Pirate& pirate, bool success) const {
    return newRemark(success ? questCompleted : questFailed, pirate);
}

Shared<SpeechBalloon> BalloonGenerator::noHouseBalloon(const creatures::Pirate& pirate) const {
    // Unlike the other remarks, this one is held back while the pirate still has a balloon.
    return pirate.hasBalloon() || noHouse.empty() ? nullptr : make<SpeechBalloon>(randomEntry(noHouse), false);
}

Shared<SpeechBalloon> BalloonGenerator::newAnyTimeBalloon(const creatures::Pirate& pirate) const {
    // The draw comes first, so about five calls in six end here whatever the pirate is doing.
    if (!anyTimeOdds.draw() || pirate.isAway() || !pirate.isVisible())
        return {};
    return newRemark(pirate.male ? anyTimeMale : anyTimeFemale, pirate);
}

std::vector<Shared<SpeechBalloon>> BalloonGenerator::newMeeting(const structures::Building& building,
                                                                const creatures::Pirate& pirate) const {
    // A greeting and its answer share an index, so the shorter list sets the limit: five greetings
    // and four answers make four dialogues.
    const int dialogues = static_cast<int>(std::min(greetings.size(), answers.size()));
    const int index = randomBelow(dialogues);
    const Shared<creatures::Pirate> other = randomEntry(building.getPirateVisitors());
    if (dialogues == 0 || !other)
        return {};
    // The greeting comes first, the answer second. In both, %firstPirate stands for the pirate
    // passed in, even where the other one is speaking.
    return {make<SpeechBalloon>(replaceTextArtifacts(pirate, *other, greetings[index]), true),
            make<SpeechBalloon>(replaceTextArtifacts(pirate, *other, answers[index]), false)};
}

std::vector<Shared<SpeechBalloon>> BalloonGenerator::newVisitBuildingBalloon(const structures::Building& building,
                                                                             const creatures::Pirate& pirate) const {
    // With company, one visit in four becomes a meeting. The rest go on to the draw below, so a
    // plain remark comes in 3/4 * 1/6, or one visit in eight; alone it is one in six.
    if (building.getCurrentNumberOfVisitors() > 1 && meetingOdds.draw())
        return newMeeting(building, pirate);
    const auto list = visitsByBuildingId.find(building.getId());
    if (!visitOdds.draw() || list == visitsByBuildingId.end() || list->second.empty())
        return {};
    // The list was found not to be empty, so the vector does not hold a null balloon.
    return {newRemark(list->second, pirate)};
}

} // namespace balloon
