/*
 * Reads the summaries of the saved games and answers questions about them: the list, a free id,
 * the best score, the oldest save. The answers go through listGames, which takes the ids from
 * listedGroups, so that two groups with the same stored id still appear as different games. The
 * list, the score and the oldest time read the file by way of getSaveList, which can move a
 * damaged file aside; getNewGameID only reads.
 */
#include "saves/SaveAndLoad.h"

#include "engine/Files.h"
#include "saves/WriteReadEncryptUtils.h"
#include "util/Saveable.h"
#include "util/Utils.h"
#include "util/Xml.h"

#include <algorithm>
#include <optional>
#include <set>

namespace {

// Ties an element name to the getter and setter of one statistic. Saving and loading walk the same
// table, so a new row serves both, while a changed key no longer finds the values in existing
// saves.
struct Counter {
    const char* key;
    unsigned (GameStatistics::*get)() const;
    void (GameStatistics::*set)(unsigned);
};

constexpr Counter counters[] = {
    {"TotalGoldEarned", &GameStatistics::getTotalGoldEarned, &GameStatistics::setTotalGoldEarned},
    {"TotalFame", &GameStatistics::getTotalFame, &GameStatistics::setTotalFame},
    {"UniqueBuildingsCount", &GameStatistics::getUniqueBuildingsCount, &GameStatistics::setUniqueBuildingsCount},
    {"DefeatedEnemiesCount", &GameStatistics::getDefeatedEnemiesCount, &GameStatistics::setDefeatedEnemiesCount},
    {"GatheredItemsCount", &GameStatistics::getGatheredItemsCount, &GameStatistics::setGatheredItemsCount},
    {"QuestsDoneCount", &GameStatistics::getQuestsDoneCount, &GameStatistics::setQuestsDoneCount},
    {"WeeksPassed", &GameStatistics::getWeeksPassed, &GameStatistics::setWeeksPassed},
};

// A group without an id counts as 0.
int storedId(const TiXmlElement* group) {
    const char* id = group->Attribute("id");
    return id ? parseInt(id) : 0;
}

} // namespace

void SaveAndLoad::saveGameStatistics(TiXmlElement* slot, const GameStatistics& statistics) {
    for (const Counter& counter : counters)
        Saveable::addXMLVariable(slot, counter.key, static_cast<int>((statistics.*counter.get)()));
}

void SaveAndLoad::loadGameStatistics(const TiXmlElement* slot, GameStatistics& statistics) {
    for (const Counter& counter : counters)
        (statistics.*counter.set)(static_cast<unsigned>(xml::readInt(slot, counter.key)));
}

// The slot is null when a game lacks it, so the readers used here have to accept null.
void SaveAndLoad::loadGameData(const TiXmlElement* slot, GameSave& save) {
    save.money = xml::readInt(slot, "Money");
    save.islandName = nameInRange(xml::readText(slot, "IslandName"));
    save.pirateName = nameInRange(xml::readText(slot, "PirateName"));
    save.month = xml::readInt(slot, "Month");
    save.week = xml::readInt(slot, "Week");
    save.year = xml::readInt(slot, "Year");
    save.isGameFinished = Saveable::getXMLVariable<bool>(slot, "IsGameFinished");
    save.realLifeDate = Saveable::getXMLVariable<long>(slot, "RealLifeDate");
    save.pirateCount = static_cast<int>(xml::children(xml::child(slot, "Pirates")).size());
}

GameSavePair SaveAndLoad::getSaveInfo(const TiXmlElement* group) {
    const auto summarize = [group](bool isAuto) {
        const TiXmlElement* slot = xml::child(group, slotName(isAuto));
        GameSave save;
        save.gameId = storedId(group);
        save.isAuto = isAuto;
        save.exists = slot != nullptr;
        loadGameData(slot, save);
        loadGameStatistics(slot, save.statistics);
        return save;
    };
    return {summarize(true), summarize(false)};
}

std::vector<GameSavePair> SaveAndLoad::getSaveList() {
    // Held until the list is complete, because getDocumentToRewrite may move the file as well as
    // read it.
    const engine::files::FolderLock lock(WriteReadEncryptUtils::getSavePath());
    const std::unique_ptr<TiXmlDocument> document = getDocumentToRewrite();
    return document ? listGames(*document) : std::vector<GameSavePair>();
}

// Works in two passes: the first collects all stored ids, the second gives each repeated one a
// fresh id. Stored ids 0, 0, 1 become 0, 2, 1: the second 0 cannot take 1, which a later game
// holds. The result depends only on the document, so findGroup resolves an id to the same group
// that the list showed.
std::vector<std::pair<const TiXmlElement*, int>> SaveAndLoad::listedGroups(const TiXmlElement* root) {
    std::vector<std::pair<const TiXmlElement*, int>> groups;
    std::set<int> taken;
    for (const TiXmlElement* group : xml::children(root))
        if (group->Attribute("id") && (xml::child(group, slotName(true)) || xml::child(group, slotName(false)))) {
            groups.emplace_back(group, storedId(group));
            taken.insert(storedId(group));
        }
    std::set<int> seen;
    // Never has to go back, since ids are only added to taken.
    int fresh = 0;
    for (auto& [group, id] : groups)
        if (!seen.insert(id).second) {
            while (taken.contains(fresh))
                ++fresh;
            id = fresh;
            taken.insert(id);
        }
    return groups;
}

std::vector<GameSavePair> SaveAndLoad::listGames(const TiXmlDocument& document) {
    std::vector<GameSavePair> games;
    for (const auto& [group, id] : listedGroups(document.RootElement())) {
        GameSavePair& game = games.emplace_back(getSaveInfo(group));
        // Overrides the stored id that getSaveInfo filled in, which may belong to an earlier game.
        game.autoSave.gameId = id;
        game.manualSave.gameId = id;
    }
    return games;
}

// The id is provisional: until the game is in the file, writeGame looks for a free one again under
// the folder lock.
int SaveAndLoad::getNewGameID() {
    return findFreeId(*getSaveDocument());
}

// Also runs on the outline in writeGame, whose slots hold nothing but their time, so only the ids
// may be relied on. Ids 0, 1 and 3 give 2.
int SaveAndLoad::findFreeId(const TiXmlDocument& document) {
    std::set<int> taken;
    for (const GameSavePair& game : listGames(document))
        taken.insert(game.autoSave.gameId);
    int id = 0;
    while (taken.contains(id))
        ++id;
    return id;
}

bool SaveAndLoad::getHighscoreGameInfo(GameSave& out) {
    unsigned best = 0;
    for (const GameSavePair& game : getSaveList())
        for (const GameSave* save : {&game.manualSave, &game.autoSave})
            if (save->isGameFinished && save->statistics.calculateHighscore() > best) {
                best = save->statistics.calculateHighscore();
                out = *save;
            }
    return best > 0;
}

// Missing slots are skipped, as they have no time of their own. The first existing slot is
// compared with itself and so becomes the starting value.
std::int64_t SaveAndLoad::getOldestSaveTimeStampSeconds() {
    std::optional<std::int64_t> oldest;
    for (const GameSavePair& game : getSaveList())
        for (const GameSave* save : {&game.manualSave, &game.autoSave})
            if (save->exists)
                oldest = std::min(oldest.value_or(save->realLifeDate), save->realLifeDate);
    return oldest.value_or(0);
}
