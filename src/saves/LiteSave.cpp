#include "saves/LiteSave.h"

#include "engine/Platform.h"
#include "saves/WriteReadEncryptUtils.h"

bool _isFirstRun() {
    // A file that cannot be read may hold games, and an import would replace them.
    const auto text = WriteReadEncryptUtils::s_instance->tryLoadFromDisc(WriteReadEncryptUtils::saveFileName);
    return text && text->empty();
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
