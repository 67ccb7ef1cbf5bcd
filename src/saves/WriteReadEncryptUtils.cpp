/*
 * Save text passes through the same XOR with a repeating key on its way to disc and back, so one
 * function serves both directions. The key is read once, in the constructor. Writing enciphers the
 * whole text and replaces the old file, reading takes a bounded start of the file and deciphers
 * it, and a damaged file can be moved aside so that the next write does not meet it.
 */
#include "saves/WriteReadEncryptUtils.h"

#include "app/Analytics.h"
#include "app/Shortcuts.h"
#include "engine/Files.h"
#include "engine/Platform.h"

#include <algorithm>
#include <filesystem>

namespace {

constexpr std::size_t keyLength = 60;
constexpr std::size_t bytesPerKilobyte = 1000;

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

WriteReadEncryptUtils::WriteReadEncryptUtils() : Singleton(this), key(resources().getNumberString("saveKey")) {}

bool WriteReadEncryptUtils::hasValidKey() const {
    return key.size() == keyLength && std::ranges::all_of(key, isAsciiLetter);
}

// Each byte is XORed with the key byte at its index modulo the key length, so a second pass
// restores the text. With a key of 60 letters, byte 60 meets key[0] again. An empty key leaves the
// text unchanged and must skip the loop, where the modulo would divide by zero.
std::string WriteReadEncryptUtils::encryptStream(std::string text) const {
    if (!key.empty())
        for (std::size_t i = 0; i < text.size(); ++i)
            text[i] ^= key[i % key.size()];
    return text;
}

std::string WriteReadEncryptUtils::getSavePath() {
    return engine::files::writableDirectory();
}

bool WriteReadEncryptUtils::writeToDisc(const std::string& fileName, std::string text) const {
    // The size is taken before the text is moved away, and the division rounds down: 1999 bytes
    // are reported as 1.
    flurryLogParams("savesize", "KB", toString(text.size() / bytesPerKilobyte));
    const std::string path = getSavePath() + fileName;
    const bool written = engine::files::replace(path, encryptStream(std::move(text)));
    if (!written)
        engine::logError("Cannot write the save file %s", path.c_str());
    return written;
}

engine::files::FileStart WriteReadEncryptUtils::tryLoadFromDisc(const std::string& fileName,
                                                                std::size_t maxBytes) const {
    using engine::files::Found;
    const std::string path = getSavePath() + fileName;
    engine::files::FileStart file = engine::files::readStart(path, maxBytes + 1);
    if (file.found == Found::Unreadable)
        engine::logError("Cannot read the save file %s", path.c_str());
    else if (file.found == Found::NothingBehindLink)
        engine::logError("The save file %s is a link to a file that is not there", path.c_str());
    // Works on a cut file too, because the bytes start at the file's beginning, where the key
    // starts as well.
    file.bytes = encryptStream(std::move(file.bytes));
    return file;
}

std::optional<std::string> WriteReadEncryptUtils::moveAside(const std::string& fileName) {
    const std::string path = getSavePath() + fileName;
    const std::optional<std::string> copy = engine::files::moveAside(path, ".damaged");
    if (copy) {
        engine::logError("The save file was damaged and has been moved to %s", copy->c_str());
        // A link would lead to nothing now, which is told as a file that cannot be read; a file without games is
        // what it leads to after an erase.
        std::error_code error;
        // With the error code the check does not throw; if it fails, the path counts as no link. A
        // failed replacement is only logged, and the path of the copy is still returned.
        if (std::filesystem::is_symlink(path, error) && !engine::files::replace(path, ""))
            engine::logError("No empty save file could be put where %s leads", path.c_str());
    } else {
        engine::logError("The save file %s is damaged and cannot be moved aside", path.c_str());
    }
    return copy;
}
