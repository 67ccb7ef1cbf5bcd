#pragma once

#include "engine/Files.h"
#include "util/Singleton.h"

#include <optional>
#include <string>

/// The only code that touches the save file, which it enciphers with a repeating key. Callers see plain text.
class WriteReadEncryptUtils : public Singleton<WriteReadEncryptUtils> {
public:
    static constexpr const char* saveFileName = "pirateSave.bin";

    /// Reads the setting "saveKey", so the ResourceManager must exist.
    WriteReadEncryptUtils();

    /// 60 ASCII letters. The game must not start without them.
    bool hasValidKey() const;

    /// Enciphers and deciphers alike.
    std::string encryptStream(std::string text) const;

    /// Ends in a separator.
    static std::string getSavePath();

    /// False, with the old file still whole, when the write fails.
    bool writeToDisc(const std::string& fileName, std::string text) const;
    /// Empty when the file is absent or unreadable.
    std::string loadFromDisc(const std::string& fileName, std::size_t maxBytes) const {
        return tryLoadFromDisc(fileName, maxBytes).bytes;
    }
    /// The deciphered text, of at most maxBytes and one byte more, so that a larger file is seen to be larger.
    engine::files::FileStart tryLoadFromDisc(const std::string& fileName, std::size_t maxBytes) const;
    /// Keeps a damaged file under a name of its own, out of the way of the next write, and gives its path. Behind a
    /// link it is the file that the link names, which stays beside it, and an empty file takes its place there.
    static std::optional<std::string> moveAside(const std::string& fileName);

private:
    std::string key;
};
