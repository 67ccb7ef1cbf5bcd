#pragma once

#include "saves/GameSave.h"
#include "saves/SaveText.h"
#include "util/Singleton.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class TiXmlDocument;
class TiXmlElement;

/// The saved games: one document of up to five games, each with an automatic and a manual slot.
/// Every operation reads the file afresh. The sources are split by topic: the document, the fields of a slot, loading
/// and listing.
class SaveAndLoad : public Singleton<SaveAndLoad> {
public:
    /// Five games on islands built over to the last cell, both slots of each, make 0.6 MB. Eight times that leaves
    /// room for any game, and keeps a file from holding so many entries that reading them keeps the player waiting. A
    /// larger file counts as damaged, and a save that would make one fails.
    static constexpr std::size_t maxDocumentBytes = 5'000'000;

    SaveAndLoad() : Singleton(this) {}

    /// Writes the running game. A failure leaves the saved games as they were and is told in a bottle message.
    bool save(bool isAuto);

    /// Both fill the hub's island and HUD. A slot without content starts a new game.
    void loadNewGame();
    void loadFromFile(const GameSave& save);

    /// In the order of the file. A damaged file is kept aside at once, so that the player can be told where it went.
    static std::vector<GameSavePair> getSaveList();
    /// The path where a damaged file was last kept aside, until it is asked for: the player is told once.
    std::optional<std::string> takeUntoldDamagedCopy() { return std::exchange(untoldDamagedCopy, std::nullopt); }
    /// The save file's path when the last list found something there that it could not read, which it left as it was,
    /// until it is asked for.
    std::optional<std::string> takeUntoldUnreadableFile() { return std::exchange(untoldUnreadableFile, std::nullopt); }
    /// The smallest id that no saved game has.
    static int getNewGameID();
    /// The finished slot with the best score; false, with `out` untouched, when there is none.
    static bool getHighscoreGameInfo(GameSave& out);
    /// 0 without saves.
    static std::int64_t getOldestSaveTimeStampSeconds();
    /// The values of a slot by the names of their elements, in the order in which a load hands them over; the seven
    /// counters of the score come together, as "statistics".
    static std::vector<std::string> slotReadingOrder();

    /// Only an empty root when the file is absent, unreadable or damaged.
    static std::unique_ptr<TiXmlDocument> getSaveDocument();
    /// Makes the group and the slot when they are missing; a sixth game takes the oldest game's group.
    static TiXmlElement* getSaveElement(TiXmlElement* root, const GameSave& key);

private:
    /// The file as a save rewrites it.
    struct FileToRewrite {
        saveText::Pieces pieces;
        /// The root with an outline of each of its children, in their order.
        std::unique_ptr<TiXmlDocument> outline;
    };

    static const char* slotName(bool isAuto) { return isAuto ? "auto" : "manual"; }
    static std::unique_ptr<TiXmlDocument> getDocumentToRewrite();
    static bool keepDamagedFileAside();
    static std::optional<FileToRewrite> outlineFile(std::string text);
    static std::optional<FileToRewrite> getFileToRewrite();
    static TiXmlElement* makeNewSave(TiXmlElement* root, const GameSave& key);
    /// Made when it is missing.
    static TiXmlElement* getSlot(TiXmlElement* group, bool isAuto);

    bool writeGame(bool isAuto);
    static void writeSlot(TiXmlElement* slot);
    static void load(const TiXmlElement* slot);

    /// Every game of the file in its order, with the id by which it is known: a game whose id an earlier game has is
    /// known by an id that no game has, until its next save writes that id into the file.
    static std::vector<std::pair<const TiXmlElement*, int>> listedGroups(const TiXmlElement* root);
    static TiXmlElement* findGroup(TiXmlElement* root, int gameId);
    static std::vector<GameSavePair> listGames(const TiXmlDocument& document);
    static int findFreeId(const TiXmlDocument& document);
    static GameSavePair getSaveInfo(const TiXmlElement* group);
    static void loadGameData(const TiXmlElement* slot, GameSave& save);
    static void loadGameStatistics(const TiXmlElement* slot, GameStatistics& statistics);
    static void saveGameStatistics(TiXmlElement* slot, const GameStatistics& statistics);

    /// -1 until a game is started or loaded.
    int currentGameId = -1;
    /// False until a new game's first save, which settles its id.
    bool isInFile = false;
    std::optional<std::string> untoldDamagedCopy;
    std::optional<std::string> untoldUnreadableFile;
};
