#include "saves/LiteSave.h"

#include "engine/Platform.h"
#include "saves/WriteReadEncryptUtils.h"

bool _isFirstRun() {
    using engine::files::Found;
    // A file that cannot be read may hold games, and an import would replace them; so may the file that a link names.
    const auto file = WriteReadEncryptUtils::s_instance->tryLoadFromDisc(WriteReadEncryptUtils::saveFileName, 0);
    return file.found == Found::Nothing || (file.found == Found::File && file.bytes.empty());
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
