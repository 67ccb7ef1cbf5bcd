#pragma once

#include <string>

/// The hand-over of saved games from the other edition. The transfer itself is the Java layer's.
extern "C" {

/// True while the save file is absent or empty.
bool _isFirstRun();
/// Asks the Java layer to fetch the other edition's save.
void _getLiteSave();
/// Asks for it on a first run only.
void importLiteSave();
/// Erases every saved game.
void resetFirstRunFlag();
/// This edition hands nothing over.
void saveLiteSave(const std::string& text);
}
