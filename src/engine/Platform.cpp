/*
 * Routes the engine's requests to the host through one shared Platform object, with a fallback or
 * silence where the host left a hook empty. Errors are printed whatever the settings, while log()
 * needs `verbose`.
 */
#include "engine/Platform.h"

#include "engine/Audio.h"
#include "engine/Texture.h"
#include "engine/Typeface.h"

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <set>

namespace engine {
namespace {

// Names already reported. insert() tells whether a name is new, so a picture that fails again at
// every redraw is logged once.
std::set<std::string> reportedAssets;

void printLine(const char* prefix, const char* format, va_list arguments) {
    std::fputs(prefix, stderr);
    std::vfprintf(stderr, format, arguments);
    if (!std::string_view(format).ends_with('\n'))
        std::fputc('\n', stderr);
}

} // namespace

Platform& platform() {
    static Platform instance;
    return instance;
}

double now() {
    if (platform().clock)
        return platform().clock();
    // Used only without a host clock. It is the wall clock, so the value can jump when the system
    // time is changed.
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void showMessageBox(const std::string& title, const std::string& text) {
    if (platform().messageBox)
        platform().messageBox(title, text);
    else
        logError("%s: %s", title.c_str(), text.c_str());
}

void callHost(const std::string& className, const std::string& method, const std::vector<std::string>& texts) {
    if (platform().hostCall)
        platform().hostCall(className, method, texts);
}

void reportBadAsset(const std::string& file, const std::string& reason) {
    if (!reportedAssets.insert(file).second)
        return;
    logError("cannot load \"%s\": %s", file.c_str(), reason.c_str());
    if (platform().onBadAsset)
        platform().onBadAsset(file);
}

void resetPlatform() {
    audio::shutDown();
    Texture::clearCache();
    Typeface::clearCache();
    // The next launch may report the same assets again.
    reportedAssets.clear();
    // Comes last, so that the host's hooks and settings are still in place while the steps above
    // run.
    platform() = {};
}

void log(const char* format, ...) {
    if (!platform().verbose)
        return;
    va_list arguments;
    va_start(arguments, format);
    printLine("", format, arguments);
    va_end(arguments);
}

void logError(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    printLine("error: ", format, arguments);
    va_end(arguments);
}

} // namespace engine
