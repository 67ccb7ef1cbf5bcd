#pragma once

#include "island/GameStatistics.h"

#include <cstdint>
#include <string>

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
