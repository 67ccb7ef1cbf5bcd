// The story's progress and its save record.
#include "controller/StoryEvents.h"

#include "factories/StorySequences.h"
#include "util/Utils.h"

#include <algorithm>

namespace controller {

// The keys have to match those in loadFromXML. An open window and a money boost under way are not
// recorded.
void StoryEvents::insertXMLValues(TiXmlElement* element) const {
    addXMLVariable(element, "hasPlayedStartGameSequence", hasPlayedStartGameSequence);
    addXMLVariable(element, "lastStartGameSequenceStep", lastStartGameSequenceStep);
    addXMLVariable(element, "currentFameEventSequence", currentFameEventSequence);
    addXMLVariable(element, "lastFameEventSequenceStep", lastFameEventSequenceStep);
    addXMLVariable(element, "isAfterFirstQuestTutorialDone", afterFirstQuestTutorialDone);
    addXMLVariable(element, "fundsLowMessageShown", fundsLowMessageShown);
    addXMLVariable(element, "showHighscore", showHighscore);
}

Shared<StoryEvents> StoryEvents::loadFromXML(const TiXmlElement* element) {
    const auto number = [element](const char* key, int low, int high) {
        return clamp(low, high, getXMLVariable<int>(element, key));
    };
    // A script that is under way always has a step left, whatever the file says; without one it would never end.
    const auto lastButOne = [](int stepCount) { return std::max(stepCount - 2, notUnderWay); };

    auto story = make<StoryEvents>();
    story->hasPlayedStartGameSequence = getXMLVariable<bool>(element, "hasPlayedStartGameSequence");
    // Steps count from 0 and the saved number is the last one finished. For a script of 10 steps
    // the cap is 8, so that restartEvents still has step 9 to play. The cap never falls below
    // notUnderWay, which keeps the range valid for very short scripts.
    story->lastStartGameSequenceStep =
        number("lastStartGameSequenceStep", notUnderWay, lastButOne(factories::startGameStepCount));
    // This has to be read before the fame step, whose upper limit depends on which script is
    // current.
    story->currentFameEventSequence = number("currentFameEventSequence", 0, factories::fameSequenceCount);
    story->lastFameEventSequenceStep = number("lastFameEventSequenceStep", justStarted,
                                              lastButOne(factories::getFameStepCount(story->currentFameEventSequence)));
    story->afterFirstQuestTutorialDone = getXMLVariable<bool>(element, "isAfterFirstQuestTutorialDone");
    story->fundsLowMessageShown = getXMLVariable<bool>(element, "fundsLowMessageShown");
    story->showHighscore = getXMLVariable<bool>(element, "showHighscore");
    return story;
}

// A story that has not begun stands at -1 and so counts as before the ship too. If the ship's step
// were 3, a last finished step of 2 would give true and 3 would give false.
bool StoryEvents::isFirstShipToCome() const {
    return !hasPlayedStartGameSequence && lastStartGameSequenceStep < factories::firstShipStartGameStep;
}

// Both fields are needed: notUnderWay alone would look like an opening that was never played, and
// onStartGame would start it again.
void StoryEvents::setStartGameSequenceFinished() {
    lastStartGameSequenceStep = notUnderWay;
    hasPlayedStartGameSequence = true;
}

// Clearing the step lets nextFameEvent start another script, and raising the number makes that the
// following one.
void StoryEvents::setFameEventSequenceFinished() {
    lastFameEventSequenceStep = notUnderWay;
    ++currentFameEventSequence;
}

} // namespace controller
