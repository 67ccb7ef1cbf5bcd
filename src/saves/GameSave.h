#pragma once

#include "engine/Utf8.h"
#include "island/GameStatistics.h"

#include <cstdint>
#include <string>

/// The longest pirate or island name, in characters, that the new-game form takes. A saved name is cut to it as it is
/// read, so that no file can hand a screen a name that it has no room for.
constexpr std::size_t maxNameCharacters = 22;

inline std::string nameInRange(std::string_view name) {
    return std::string(engine::utf8::firstCharacters(name, maxNameCharacters));
}

/// The summary of one save slot. Its gameId and isAuto are also the address of that slot.
struct GameSave {
    std::string islandName;
    std::string pirateName;
    int year = 0;
    int month = 0;
    int week = 0;
    int money = 0;
    int pirateCount = 0;
    bool isGameFinished = false;
    GameStatistics statistics;
    int gameId = 0;
    bool isAuto = false;
    /// Whether the slot is in the file.
    bool exists = false;
    /// When the slot was written, in seconds since 1970.
    std::int64_t realLifeDate = 0;
};

/// The two slots of one game.
struct GameSavePair {
    GameSave autoSave;
    GameSave manualSave;
};
