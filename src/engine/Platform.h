#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

/// What the host provides. It fills this in before it launches the game.
struct Platform {
    /// Holds the resource directory.
    std::string packageDirectory;
    std::string writableDirectory;
    /// ISO 639-1.
    std::string language = "en";
    /// Whether log() prints.
    bool verbose = false;
    /// Whether the audio device is left alone.
    bool silent = false;
    /// Whether pictures may be decoded on threads of their own before they are first drawn: for a host that draws
    /// every frame. Elsewhere Texture::prepare() does nothing.
    bool decodeAhead = false;
    /// Seconds since 1970; the real clock when empty.
    std::function<double()> clock;
    /// The text goes to the error log when empty.
    std::function<void(const std::string& title, const std::string& text)> messageBox;
    /// Told once of each picture, font, sound or map that is missing or broken.
    std::function<void(const std::string& file)> onBadAsset;
    /// Calls a static method without a result in the host's own language.
    std::function<void(const std::string& className, const std::string& method, const std::vector<std::string>& texts)>
        hostCall;
};

Platform& platform();

/// Seconds since 1970.
double now();
void showMessageBox(const std::string& title, const std::string& text);
/// Skipped when the host takes no calls or lacks the method.
void callHost(const std::string& className, const std::string& method, const std::vector<std::string>& texts = {});

/// Logs the asset and tells the host, the first time only.
void reportBadAsset(const std::string& file, const std::string& reason);
/// Closes the audio device, frees every cached asset and forgets what the host filled in, ready for another launch.
void resetPlatform();

/// A diagnostic line, printed only when verbose.
[[gnu::format(printf, 1, 2)]] void log(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void logError(const char* format, ...);

} // namespace engine
