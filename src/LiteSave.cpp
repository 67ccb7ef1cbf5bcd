/*
 * Requests a lite save from the host only while loading the game's own save file gives nothing, so
 * an existing save keeps the transfer from being requested.
 */
#include "LiteSave.h"

#include "WriteReadEncryptUtils.h"
#include "engine/Platform.h"

bool _isFirstRun() {
    return WriteReadEncryptUtils::s_instance->loadFromDisc(WriteReadEncryptUtils::saveFileName).empty();
}

void _getLiteSave() {
    engine::callHost("LiteSaveTransfer", "getLiteSave");
}

void importLiteSave() {
    if (_isFirstRun())
        _getLiteSave();
}

void resetFirstRunFlag() {
    WriteReadEncryptUtils::s_instance->writeToDisc(WriteReadEncryptUtils::saveFileName, "");
}

void saveLiteSave(const std::string& /*text*/) {}
