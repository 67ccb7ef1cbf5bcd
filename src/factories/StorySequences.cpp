/*
 * Builds the story's scripts as lists of actions to be run in order. The opening and the fame
 * scripts are first laid out as steps, which withProgress turns into actions, leaving out those
 * before firstStep and adding a mark that reports each finished step to StoryEvents. A script that
 * was broken off can so be built again from the step that comes next. Steps are known by their
 * position alone, so inserting or moving one changes what a recorded number means.
 */
#include "factories/StorySequences.h"

#include "app/Shortcuts.h"
#include "controller/StoryEvents.h"
#include "creatures/Pirate.h"
#include "engine/Actions.h"
#include "factories/EnemyFactory.h"
#include "factories/PanelFactory.h"
#include "factories/PirateFactory.h"
#include "factories/ShipFactory.h"
#include "hud/MainHUD.h"
#include "hud/windows/BuildMenu.h"
#include "island/GameScene.h"
#include "structures/Panel.h"

#include <array>
#include <span>
#include <variant>

using namespace engine::actions;
using controller::StoryEvents;

namespace factories {
namespace {

/// A step either takes time, like a message or a delay, or changes the game at once.
using Effect = std::function<void()>;
using Step = std::variant<engine::ActionPtr, Effect>;

// Holds only what differs in shape between the fame scripts; text keys and pirate ids are derived
// from the row's index.
struct FameScript {
    /// The lines of the dialogue, in which the newcomer and the player take turns.
    int messages = 1;
    /// The sheet of the foe that the quest's message shows in place of the newcomer.
    const char* foe = nullptr;
};

// The index is the number of the sequence. Row 4, {3, "enemy12.png"}, gives pirate 5 three lines
// of dialogue and shows that foe with the message of quest 5.
constexpr FameScript fameScripts[fameSequenceCount] = {
    {2}, {1}, {2}, {1}, {3, "enemy12.png"}, {1}, {3}, {1, "enemy18.png"}, {1}, {1}, {1}, {1},
};
/// The pirate joins, time passes, the quest is told and then offered.
constexpr int stepsAfterDialogue = 4;

constexpr float firstShipSeconds = 6;

/// A building "X" has the id "R::id::buildingX" and the texts "introBuildingX" and "buildingXName".
constexpr const char* unlockedBuildings[] = {"Blacksmith", "Diner", "Armory", "Campfire",
                                             "Witch",      "Disco", "Coco",   "Spa"};

std::string buildingIdOf(const std::string& building) {
    return "R::id::building" + building;
}

/// An empty building has neither a text nor a name.
engine::ActionPtr presentBuilding(StoryEvents& story, const std::string& building,
                                  const Shared<TiledTextureRegion>& image) {
    const std::string text = building.empty() ? "" : localized("introBuilding" + building);
    const std::string name = building.empty() ? "" : localized("building" + building + "Name");
    return story.createNewWindowActionStrings(
        text, replaceAll(localized("buildUnlockedWindowTitle"), "%building_name", name), image);
}

/// Follows each step with its progress mark. An effect and its mark are one call, so no save can fall between them.
Script withProgress(std::span<const Step> steps, int firstStep, StoryEvents& story,
                    void (StoryEvents::*stepFinished)(int), void (StoryEvents::*scriptFinished)()) {
    Script script;
    // A negative firstStep counts as 0. With six steps and a firstStep of 4, step 4 reports its
    // number and step 5 reports the end of the script instead. A firstStep of 6 or more gives an
    // empty script, which reports nothing.
    for (int number = std::max(firstStep, 0); number < std::ssize(steps); ++number) {
        // The mark runs long after this function has returned, so it copies the number and the
        // method pointers. Only story is held by reference and must outlive the script.
        const auto mark = [=, &story, last = number + 1 == std::ssize(steps)] {
            last ? (story.*scriptFinished)() : (story.*stepFinished)(number);
        };
        // The effect is copied into the action because the steps are local to the caller and gone
        // when the script runs.
        if (const Effect* effect = std::get_if<Effect>(&steps[number])) {
            script.push_back(call([apply = *effect, mark] {
                apply();
                mark();
            }));
        } else {
            // An action that takes time stands in the queue ahead of its mark. If the script is
            // broken off during a message, the step stays unmarked and is shown again.
            script.push_back(std::get<engine::ActionPtr>(steps[number]));
            script.push_back(call(mark));
        }
    }
    return script;
}

} // namespace

// The steps are all created, even those that firstStep then leaves out. The array's size is
// startGameStepCount, and the effect that attaches the ship has to stay at index
// firstShipStartGameStep, so both constants change along with this list.
Script createStartGameSequence(StoryEvents& story, int firstStep) {
    const std::string welcome = StoryEvents::replaceTextArtifacts(localized("welcomeDialog"), "");
    const std::array<Step, startGameStepCount> steps = {
        tagged(1001, story.createNewWindowActionStrings(welcome, localized("welcomeTitle"))),
        tagged(1002, presentBuilding(story, "Tavern", PanelFactory::s_instance->getTexture(buildingIdOf("Tavern")))),
        // The step firstShipStartGameStep.
        [] { island().attachShip(ShipFactory::firstShipId); },
        delay(firstShipSeconds),
        [] { mainHud().addFirstQuests(); },
        tagged(1003, story.createNewWindowActionResourceIDs("firstShipDialog", "firstShipTitle")),
    };
    return withProgress(steps, firstStep, story, &StoryEvents::setLastFinishedStartGameSequenceStep,
                        &StoryEvents::setStartGameSequenceFinished);
}

// Sequence 0 has two lines of dialogue and so 2 + 4 = 6 steps. The range check also guards the
// array access in createFameSequence, which stops on a count of 0.
int getFameStepCount(int number) {
    return number >= 0 && number < fameSequenceCount ? fameScripts[number].messages + stepsAfterDialogue : 0;
}

Script createFameSequence(StoryEvents& story, int number, int firstStep) {
    if (getFameStepCount(number) == 0)
        return {};
    const FameScript& shape = fameScripts[number];
    // Sequences count from 0, but the resources count from 1: number 4 uses "pirate5_message1",
    // "questPretext5" and "R::id::pirate05".
    const std::string ordinal = toString(number + 1);
    const std::string pirateId = "R::id::pirate" + toTwoDigits(number + 1);
    const auto textOf = [&](const std::string& key) {
        return StoryEvents::replaceTextArtifacts(localized(key), pirateId);
    };
    const Shared<TiledTextureRegion> newcomer = PirateFactory::s_instance->getTexture(pirateId);
    const Shared<creatures::Pirate> alterEgo = island().getAlterEgo();
    // Without an alter ego the player's lines are created with no picture.
    const Shared<TiledTextureRegion> player = alterEgo ? alterEgo->getTextureRegion() : nullptr;

    std::vector<Step> steps;
    for (int line = 1; line <= shape.messages; ++line) {
        // The newcomer has the odd lines and the player the even ones, so a dialogue of three
        // begins and ends with the newcomer.
        const bool newcomerSpeaks = line % 2 == 1;
        steps.emplace_back(story.createNewWindowActionStrings(textOf("pirate" + ordinal + "_message" + toString(line)),
                                                              localized("newPirate"),
                                                              newcomerSpeaks ? newcomer : player, newcomerSpeaks));
    }
    // From here on the steps must number stepsAfterDialogue, or getFameStepCount no longer agrees
    // with the script. The effects capture their strings by value because they run after this
    // function has returned.
    steps.emplace_back([pirateId] { island().spawnPirateById(pirateId); });
    steps.emplace_back(delay(float(resources().getInteger("next-quest-sequence-delay"))));
    steps.emplace_back(
        story.createNewWindowActionStrings(textOf("questPretext" + ordinal), localized("quest" + ordinal),
                                           shape.foe ? picture(shape.foe, EnemyFactory::sheetColumns) : newcomer));
    steps.emplace_back([ordinal] { mainHud().addQuestById("R::id::quest" + ordinal); });
    return withProgress(steps, firstStep, story, &StoryEvents::setLastFinishedFameEventSequenceStep,
                        &StoryEvents::setFameEventSequenceFinished);
}

// The panel in the build menu supplies the picture, so the HUD and its menu must exist. The script
// is a single window without a progress mark.
Script createUnlockBuildingSequence(StoryEvents& story, const std::string& buildingId) {
    const auto& panels = mainHud().getBuildMenu()->getBuildings();
    const auto panel = std::ranges::find(panels, buildingId, [](const auto& entry) { return entry->getId(); });
    if (panel == panels.end())
        return {};
    // Compares full ids, so "Spa" matches "R::id::buildingSpa". A building of the menu that is not
    // in the list still gets its window, but with an empty text and name.
    const auto known = std::ranges::find(unlockedBuildings, buildingId, buildingIdOf);
    return {presentBuilding(story, known != std::end(unlockedBuildings) ? *known : "", (*panel)->getTextureRegion())};
}

Script createTestSequence(StoryEvents& story) {
    Script script;
    // These are the real scripts with their effects and marks: running them brings the pirates,
    // adds the quests and reports progress to StoryEvents.
    for (int number = 0; number < fameSequenceCount; ++number)
        std::ranges::copy(createFameSequence(story, number, 0), std::back_inserter(script));
    for (const char* building : unlockedBuildings)
        std::ranges::copy(createUnlockBuildingSequence(story, buildingIdOf(building)), std::back_inserter(script));
    return script;
}

} // namespace factories
