/*
 * Reads and replaces the save file through the game's own disc routines, so that tests can compare
 * or forge its contents as text.
 */
#pragma once

#include "app/Shortcuts.h"
#include "replay/Driver.h"
#include "saves/SaveAndLoad.h"
#include "saves/WriteReadEncryptUtils.h"

/// The running game's save file, as plain text.
namespace saveFile {

inline std::string path() {
    return WriteReadEncryptUtils::getSavePath() + WriteReadEncryptUtils::saveFileName;
}

inline std::string read() {
    return WriteReadEncryptUtils::s_instance->loadFromDisc(WriteReadEncryptUtils::saveFileName,
                                                           SaveAndLoad::maxDocumentBytes);
}

// Throws instead of returning false, so no test goes on with the earlier file.
inline void write(const std::string& text) {
    if (!WriteReadEncryptUtils::s_instance->writeToDisc(WriteReadEncryptUtils::saveFileName, text))
        throw replay::Failure("cannot write " + path());
}

} // namespace saveFile
