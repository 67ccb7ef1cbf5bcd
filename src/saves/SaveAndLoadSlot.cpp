// The fields of a slot: one table, from which a save writes the running game and a load gives it back.

#include "saves/SaveAndLoad.h"

#include "app/Shortcuts.h"
#include "balloon/TipBalloonManager.h"
#include "controller/RandomEvents.h"
#include "controller/RoundTimer.h"
#include "controller/StoryEvents.h"
#include "creatures/Pirate.h"
#include "engine/Platform.h"
#include "event/Event.h"
#include "factories/ShipFactory.h"
#include "hud/MainHUD.h"
#include "hud/windows/BuildMenu.h"
#include "hud/windows/QuestWindow.h"
#include "island/GameScene.h"
#include "quest/QuestListEntry.h"
#include "structures/Building.h"
#include "structures/Plant.h"
#include "structures/Road.h"
#include "util/Xml.h"

#include <tinyxml.h>

#include <algorithm>
#include <limits>
#include <variant>

namespace {

using Objects = std::vector<Shared<Saveable>>;
using Ids = std::vector<std::string>;
using Stacks = std::vector<std::pair<std::string, int>>;

constexpr bool animated = false;
/// A game is given a handful of events, by the quests that reward one, of ten kinds. Each becomes a row of the event
/// window as it is read, which for the hundred thousand that a file may hold would take over a second.
constexpr std::size_t maxEvents = 1000;

/// One value of the running game. One without a setter is not read back on a load: the game works it out afresh, or
/// only the list of saved games reads it.
template <class T>
struct Value {
    /// Numbers and flags are passed by value, everything else by reference.
    using In = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

    const char* name = nullptr;
    T (*get)() = nullptr;
    void (*set)(In) = nullptr;
};

/// Saved objects, handed over one at a time as they are read: each may need those before it.
struct ObjectList {
    const char* name = nullptr;
    Objects (*get)() = nullptr;
    void (*add)(const Shared<Saveable>&) = nullptr;
    /// Entries after these are left out.
    std::size_t maxEntries = std::numeric_limits<std::size_t>::max();
};

/// Entries that hold one text value "id".
struct IdList {
    const char* name = nullptr;
    Ids (*get)() = nullptr;
    void (*add)(const std::string&) = nullptr;
};

/// Entries that hold an id, "first", and a count, "second".
struct StackList {
    const char* name = nullptr;
    Stacks (*get)() = nullptr;
    void (*add)(const std::string&, int) = nullptr;
};

/// The seven counters of the score, which the summaries of the saved games read too.
struct Statistics {
    /// Not an element: the counters are elements of their own.
    const char* name = "statistics";
};

using Field = std::variant<Value<bool>, Value<int>, Value<long>, Value<std::string>, Value<Shared<Saveable>>,
                           ObjectList, IdList, StackList, Statistics>;

constexpr int notRead = 0;

struct Row {
    /// A load hands the rows over by rising rank, whatever their place in the file, as each may need what came
    /// before it.
    int readRank = notRead;
    Field field;
};

template <class T>
Objects saveables(const std::vector<Shared<T>>& objects) {
    return {objects.begin(), objects.end()};
}

Shared<controller::StoryEvents> blankStory() {
    const TiXmlElement blank("StoryEvents");
    return controller::StoryEvents::loadFromXML(&blank);
}

/// In the order of the file, each with its place in reading. Roads come before the buildings, which are linked to the
/// roads that are there, and the buildings before the pirates, who need their homes and the shipyard. The story is
/// there before the money, as it hears of low funds, and the pirates before the player's own pirate's name. The score
/// comes last, because setting the money and the fame overwrites two of its counters.
constexpr Row slotRows[] = {
    {2, ObjectList{"Buildings", [] { return saveables(island().getBuildings()); },
                   [](const Shared<Saveable>& building) { island().addBuilding(building, animated); }}},
    {1, ObjectList{"Roads", [] { return saveables(island().getRoads()); },
                   [](const Shared<Saveable>& road) { island().addRoad(road, animated); }}},
    {3, ObjectList{"Plants", [] { return saveables(island().getPlants()); },
                   [](const Shared<Saveable>& plant) { island().addPlant(plant, animated); }}},
    {4, ObjectList{"Pirates", [] { return saveables(island().getPirates()); },
                   [](const Shared<Saveable>& pirate) { island().spawnPirate(pirate, animated); }}},
    {6, ObjectList{.name = "Events",
                   .get = [] { return saveables(mainHud().getActiveEvents()); },
                   .add = [](const Shared<Saveable>& event) { mainHud().addEvent(event); },
                   .maxEntries = maxEvents}},
    {7, IdList{"AvailableBuildings", [] { return mainHud().getBuildMenu()->getAvailableIDs(); },
               [](const std::string& id) { mainHud().enableBuilding(id); }}},
    {5, ObjectList{"Quests", [] { return saveables(mainHud().getQuestWindow()->getQuests()); },
                   [](const Shared<Saveable>& offer) { mainHud().addSavedQuest(offer); }}},
    {8, StackList{"InventoryItems", [] { return island().getInventoryItems(); },
                  [](const std::string& id, int count) { island().addInventoryItem(id, count); }}},
    {9, IdList{"ShownTips", [] { return TipBalloonManager::s_instance->getShownTips(); },
               [](const std::string& id) { TipBalloonManager::s_instance->addShownTip(id); }}},
    {10, Value<Shared<Saveable>>{"StoryEvents", [] { return Shared<Saveable>(hub().getStoryEvents()); },
                                 [](const Shared<Saveable>& story) {
                                     const auto loaded = as<controller::StoryEvents>(story);
                                     hub().setStoryEvents(loaded ? loaded : blankStory());
                                 }}},
    {11, Value<bool>{"IsGameFinished", [] { return island().isGameFinished(); },
                     [](bool finished) { island().setGameFinished(finished); }}},
    // Without a ship no crew could come home. An empty type, like an unknown one, is the raft, unless the opening has
    // yet to bring it; the story is read by then.
    {14, Value<std::string>{"shipType", [] { return island().getShipType(); },
                            [](const std::string& type) {
                                island().attachShip(type.empty() && !hub().getStoryEvents()->isFirstShipToCome()
                                                        ? factories::ShipFactory::firstShipId
                                                        : type);
                            }}},
    // The player's own pirate's, which comes back with the pirates.
    {notRead, Value<bool>{"Gender", [] { return island().pirateIsMale(); }}},
    {12, Value<int>{"Money", [] { return island().getMoney(); }, [](int money) { island().setMoney(money); }}},
    {13, Value<int>{"Fame", [] { return static_cast<int>(island().getFame()); },
                    [](int fame) { island().setFame(static_cast<unsigned>(std::max(0, fame))); }}},
    {16, Value<std::string>{"PirateName", [] { return island().getAlterEgoName(); },
                            [](const std::string& name) { island().setAlterEgoName(nameInRange(name)); }}},
    {15, Value<std::string>{"IslandName", [] { return island().getIslandName(); },
                            [](const std::string& name) { island().setIslandName(nameInRange(name)); }}},
    {17, Value<int>{"Month", [] { return island().getRoundTimer()->getMonth(); },
                    [](int month) { island().getRoundTimer()->setMonth(month); }}},
    {18, Value<int>{"Week", [] { return island().getRoundTimer()->getWeek(); },
                    [](int week) { island().getRoundTimer()->setWeek(week); }}},
    {19, Value<int>{"Year", [] { return island().getRoundTimer()->getYear(); },
                    [](int year) { island().getRoundTimer()->setYear(year); }}},
    {20, Value<int>{"SeagullsKilled", [] { return static_cast<int>(island().getRandomEvents()->seagullsKilled()); },
                    [](int count) { island().getRandomEvents()->setSeagullsKilled(static_cast<unsigned>(count)); }}},
    {21, Statistics{}},
    // When the slot was written, in seconds since 1970.
    {notRead, Value<long>{"RealLifeDate", [] { return static_cast<long>(engine::now()); }}},
};

template <class T>
constexpr bool isRead(const Value<T>& value) {
    return value.set != nullptr;
}

constexpr bool isRead(const auto& /*list*/) {
    return true;
}

/// The rows that are read have the ranks from 1 up, each once, and only they have one.
constexpr bool ranksAreInOrder() {
    int read = 0;
    for (const Row& row : slotRows)
        if (std::visit([](const auto& kind) { return isRead(kind); }, row.field) != (row.readRank != notRead))
            return false;
        else
            read += row.readRank != notRead;
    for (int rank = 1; rank <= read; ++rank)
        if (std::ranges::count(slotRows, rank, &Row::readRank) != 1)
            return false;
    return true;
}
static_assert(ranksAreInOrder());

std::vector<const Row*> rowsInReadingOrder() {
    std::vector<const Row*> rows;
    for (const Row& row : slotRows)
        if (row.readRank != notRead)
            rows.push_back(&row);
    std::ranges::sort(rows, {}, &Row::readRank);
    return rows;
}

// Writing.

/// Each entry is named "element" and its index.
template <class List, class MakeEntry>
void writeList(TiXmlElement* slot, const char* name, const List& entries, MakeEntry makeEntry) {
    TiXmlNode* list = slot->LinkEndChild(new TiXmlElement(name));
    int index = 0;
    for (const auto& entry : entries)
        list->LinkEndChild(makeEntry("element" + toString(index++), entry));
}

template <class T>
void write(TiXmlElement* slot, const Value<T>& field) {
    if constexpr (std::is_same_v<T, Shared<Saveable>>)
        Saveable::addXMLVariable(slot, field.name, *field.get());
    else
        Saveable::addXMLVariable(slot, field.name, field.get());
}

void write(TiXmlElement* slot, const ObjectList& field) {
    writeList(slot, field.name, field.get(),
              [](const std::string& tag, const Shared<Saveable>& object) { return object->toXML(tag); });
}

void write(TiXmlElement* slot, const IdList& field) {
    writeList(slot, field.name, field.get(), [](const std::string& tag, const std::string& id) {
        auto* entry = new TiXmlElement(tag);
        Saveable::addXMLVariable(entry, "id", id);
        return entry;
    });
}

void write(TiXmlElement* slot, const StackList& field) {
    writeList(slot, field.name, field.get(), [](const std::string& tag, const std::pair<std::string, int>& stack) {
        auto* entry = new TiXmlElement(tag);
        Saveable::addXMLVariable(entry, "first", stack.first);
        Saveable::addXMLVariable(entry, "second", stack.second);
        return entry;
    });
}

// Reading: a missing element reads as its default, and a missing list as an empty one.

std::vector<const TiXmlElement*> entriesOf(const TiXmlElement* slot, const char* list) {
    return xml::children(xml::child(slot, list));
}

template <class T>
void read(const TiXmlElement* slot, const Value<T>& field) {
    if (!field.set)
        return;
    if constexpr (std::is_same_v<T, Shared<Saveable>>)
        field.set(Saveable::createFromXMLPtr(xml::child(slot, field.name)));
    else
        field.set(Saveable::getXMLVariable<T>(slot, field.name));
}

/// An entry that yields no object is skipped.
void read(const TiXmlElement* slot, const ObjectList& field) {
    std::vector<const TiXmlElement*> entries = entriesOf(slot, field.name);
    entries.resize(std::min(entries.size(), field.maxEntries));
    for (const TiXmlElement* entry : entries)
        if (const Shared<Saveable> object = Saveable::createFromXMLPtr(entry))
            field.add(object);
}

void read(const TiXmlElement* slot, const IdList& field) {
    for (const TiXmlElement* entry : entriesOf(slot, field.name))
        field.add(xml::readText(entry, "id"));
}

void read(const TiXmlElement* slot, const StackList& field) {
    for (const TiXmlElement* entry : entriesOf(slot, field.name))
        field.add(xml::readText(entry, "first"), xml::readInt(entry, "second"));
}

} // namespace

void SaveAndLoad::writeSlot(TiXmlElement* slot) {
    for (const Row& row : slotRows)
        std::visit(
            [slot](const auto& kind) {
                if constexpr (std::is_same_v<std::decay_t<decltype(kind)>, Statistics>)
                    saveGameStatistics(slot, island().getGameStatistics());
                else
                    write(slot, kind);
            },
            row.field);
}

void SaveAndLoad::load(const TiXmlElement* slot) {
    // A new game is read from its template like a saved one, and keeps no tip of an earlier game.
    TipBalloonManager::s_instance->forgetShownTips();
    for (const Row* row : rowsInReadingOrder())
        std::visit(
            [slot](const auto& kind) {
                if constexpr (std::is_same_v<std::decay_t<decltype(kind)>, Statistics>)
                    loadGameStatistics(slot, island().modifyGameStatistics());
                else
                    read(slot, kind);
            },
            row->field);
}

std::vector<std::string> SaveAndLoad::slotReadingOrder() {
    std::vector<std::string> names;
    for (const Row* row : rowsInReadingOrder())
        names.emplace_back(std::visit([](const auto& kind) { return kind.name; }, row->field));
    return names;
}
