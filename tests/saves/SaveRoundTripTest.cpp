// A slot that is saved, loaded and saved again is the same slot, field by field: no value is written and then
// forgotten.

#include "balloon/TipBalloonManager.h"
#include "controller/RandomEvents.h"
#include "controller/RoundTimer.h"
#include "controller/StoryEvents.h"
#include "creatures/Pirate.h"
#include "event/Event.h"
#include "hud/MainHUD.h"
#include "island/GameScene.h"
#include "quest/QuestGenerator.h"
#include "replay/FullIsland.h"
#include "saves/SaveText.h"
#include "support/SaveTest.h"
#include "util/Xml.h"

#include <map>
#include <regex>
#include <set>

namespace {

/// What a load does not read, because the game works it out afresh.
const std::set<std::string> notReadBack = {
    "RealLifeDate", // the time of writing
    "residentName", // houses are handed out to the pirates again
    "Gender",       // the player's own pirate's, which is in the list of pirates
};

std::unique_ptr<TiXmlDocument> readSaveFile() {
    auto document = saveText::parse(saveFile::read());
    if (!document)
        throw replay::Failure("the save file is no document");
    return document;
}

const TiXmlElement* slotOf(const TiXmlDocument& document, bool isAuto) {
    const TiXmlElement* slot = xml::child(xml::child(xml::root(&document), "saveGroup"), isAuto ? "auto" : "manual");
    if (!slot)
        throw replay::Failure("the slot was not written");
    return slot;
}

std::string textOf(const TiXmlElement* element) {
    return Saveable::getValueStr(element);
}

std::string typeOf(const TiXmlElement* element) {
    const char* type = element->Attribute("type");
    return type ? type : "untyped";
}

/// One line for each value that differs, named by its path, such as "Pirates/element3/pocket". Records and lists are
/// compared entry by entry, so that the difference names the entry.
void compare(const TiXmlElement* first, const TiXmlElement* second, const std::string& path,
             std::vector<std::string>& differences) {
    const std::vector<const TiXmlElement*> before = xml::children(first);
    const std::vector<const TiXmlElement*> after = xml::children(second);
    for (std::size_t i = 0; i < std::max(before.size(), after.size()); ++i) {
        const TiXmlElement* one = i < before.size() ? before[i] : nullptr;
        const TiXmlElement* other = i < after.size() ? after[i] : nullptr;
        const std::string name = (one ? one : other)->ValueStr();
        if (notReadBack.contains(name))
            continue;
        const std::string where = path + "/" + name;
        if (!one || !other || one->ValueStr() != other->ValueStr())
            differences.push_back(where + ": " + (one ? one->ValueStr() : "nothing") + " then " +
                                  (other ? other->ValueStr() : "nothing"));
        else if (typeOf(one) != typeOf(other))
            differences.push_back(where + ": " + typeOf(one) + " then " + typeOf(other));
        else if (!one->FirstChildElement() && !other->FirstChildElement() && textOf(one) != textOf(other))
            differences.push_back(where + ": '" + textOf(one) + "' then '" + textOf(other) + "'");
        else
            compare(one, other, where, differences);
    }
}

/// Whether the value is what a reader takes for a missing element, so that losing it would go unseen.
bool readsAsMissing(const TiXmlElement* value) {
    const std::string text = textOf(value);
    // Written only to say that the piece may not be deleted: its absence means the opposite.
    if (value->ValueStr() == "deletable")
        return text == "true";
    return text.empty() || text == "0" || text == "false";
}

/// Every kind of value that the slot holds, with its list indices left out ("Pirates/pocket"), mapped to whether
/// some value of that kind is not what a missing element reads as.
void findTellingValues(const TiXmlElement* parent, const std::string& path, std::map<std::string, bool>& telling) {
    for (const TiXmlElement* child : xml::children(parent)) {
        if (notReadBack.contains(child->ValueStr()))
            continue;
        static const std::regex listEntry("element[0-9]+");
        const std::string where =
            std::regex_match(child->ValueStr(), listEntry) ? path : path + "/" + child->ValueStr();
        if (child->FirstChildElement())
            findTellingValues(child, where, telling);
        else
            telling[where] |= !readsAsMissing(child);
        // An empty list would hide a list that is not read back.
        if (!child->FirstChildElement() && !child->Attribute("type"))
            telling[where] = false;
    }
}

class SlotRoundTrip : public SaveTest {
protected:
    /// The full island, with a pirate back from a voyage, an event whose price has risen, a story quest among the
    /// offers, the story half-way through its scripts, a finished game's score and a date late in the game: every value
    /// differs from its default.
    void playARichGame() {
        replay::startFullIsland(game(), "Ann", "Fullhaven");
        const auto& crew = island().getPirates();
        crew.back()->returnFromQuest();
        crew.back()->setXp(480);
        mainHud().getActiveEvents().front()->holdEvent();
        mainHud().addQuest(quest::QuestGenerator::generateStoryQuestListEntry("R::id::quest3"));
        TipBalloonManager::s_instance->addShownTip("tip-inventory-window");
        island().getRandomEvents()->setSeagullsKilled(7);
        island().getRoundTimer()->setYear(3);
        island().getRoundTimer()->setMonth(5);
        island().getRoundTimer()->setWeek(2);
        hub().setStoryEvents(controller::StoryEvents::loadFromXML(&storyRecord));

        island().setGameFinished(true);
        GameStatistics& statistics = island().modifyGameStatistics();
        statistics.setTotalGoldEarned(123457);
        statistics.setTotalFame(2345);
        statistics.setUniqueBuildingsCount(31);
        statistics.setDefeatedEnemiesCount(41);
        statistics.setGatheredItemsCount(59);
        statistics.setQuestsDoneCount(26);
        // A load counts the weeks again from the calendar, so they must agree with it.
        statistics.setWeeksPassed(island().getRoundTimer()->getTotalWeeks());
        game().step();
    }

    /// The third fame script at its second step, with the money boost given and the score window due. Two of these
    /// can only be reached by playing for long, so the story is made from its record.
    static TiXmlElement makeStoryHalfWay() {
        TiXmlElement story("StoryEvents");
        Saveable::addXMLVariable(&story, "hasPlayedStartGameSequence", true);
        Saveable::addXMLVariable(&story, "lastStartGameSequenceStep", -1);
        Saveable::addXMLVariable(&story, "currentFameEventSequence", 3);
        Saveable::addXMLVariable(&story, "lastFameEventSequenceStep", 1);
        Saveable::addXMLVariable(&story, "isAfterFirstQuestTutorialDone", true);
        Saveable::addXMLVariable(&story, "fundsLowMessageShown", true);
        Saveable::addXMLVariable(&story, "showHighscore", true);
        return story;
    }

    const TiXmlElement storyRecord = makeStoryHalfWay();
};

TEST_F(SlotRoundTrip, EveryFieldOfBothSlotsIsReadBack) {
    playARichGame();
    ASSERT_TRUE(save(true));
    ASSERT_TRUE(save(false));
    const std::unique_ptr<TiXmlDocument> written = readSaveFile();

    // The story was made by its reader, which must not lose a value either.
    std::vector<std::string> storyDifferences;
    compare(&storyRecord, xml::child(slotOf(*written, true), "StoryEvents"), "StoryEvents", storyDifferences);
    EXPECT_EQ(storyDifferences, std::vector<std::string>());

    std::map<std::string, bool> telling;
    findTellingValues(slotOf(*written, true), "", telling);
    for (const auto& [field, holdsSomething] : telling)
        EXPECT_TRUE(holdsSomething) << field << " holds only what a missing value reads as";
    // Written only when they differ from what their absence means.
    for (const char* field : {"/Buildings/deletable", "/Roads/deletable", "/Pirates/weapon", "/Pirates/head",
                              "/Pirates/body", "/Pirates/handFeet", "/Pirates/pocket"})
        EXPECT_TRUE(telling.contains(field)) << field << " is nowhere in the slot";

    for (const bool isAuto : {true, false}) {
        relaunch();
        load(0, isAuto);
        ASSERT_TRUE(save(isAuto));
        std::vector<std::string> differences;
        compare(slotOf(*written, isAuto), slotOf(*readSaveFile(), isAuto), isAuto ? "auto" : "manual", differences);
        EXPECT_EQ(differences, std::vector<std::string>());
    }
}

} // namespace
