#pragma once

#include "support/GameTest.h"
#include "support/SaveFile.h"

/// Games that are begun, saved and loaded without the way through the menu.
class SaveTest : public GameTest {
protected:
    /// The opening story is about to start.
    void beginGame(const std::string& islandName = "Isle", const std::string& pirateName = "Ann") {
        hub().startNewGame(true, islandName, pirateName);
        game().wait(replay::startPictureSeconds + 0.5);
    }

    /// No frame passes.
    static void load(int gameId = 0, bool isAuto = true) { hub().loadGame({.gameId = gameId, .isAuto = isAuto}); }
    static bool save(bool isAuto = true) { return SaveAndLoad::s_instance->save(isAuto); }

    static std::vector<std::string> savedIslands() {
        std::vector<std::string> names;
        for (const GameSavePair& pair : SaveAndLoad::getSaveList())
            names.push_back((pair.autoSave.exists ? pair.autoSave : pair.manualSave).islandName);
        return names;
    }
};

/// A value as the save document holds it.
inline std::string tag(const std::string& name, const std::string& content) {
    return "<" + name + ">" + content + "</" + name + ">";
}

inline std::string group(int id, const std::string& slots) {
    return "<saveGroup id='" + std::to_string(id) + "'>" + slots + "</saveGroup>";
}

inline void writeGroups(const std::string& groups) {
    saveFile::write(tag("BosunvaleiOSSave", groups));
}
