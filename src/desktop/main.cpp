/*
 * Turns the command line into one of three outcomes: the usage text, the version, or a game that
 * runs until its host returns. For a game, the shared platform object gets its folders, language
 * and verbosity before the host is built. Failures travel as exceptions to main(), which prints
 * them on the error stream and exits with a failure status.
 */
#include "desktop/Host.h"
#include "desktop/Options.h"
#include "engine/Files.h"
#include "engine/Platform.h"

#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <iostream>

namespace {

namespace fs = std::filesystem;

/// Beside the program in a build folder, or under the prefix once installed.
std::string findPackage() {
    const fs::path program = engine::files::programDirectory();
    // The strings file marks the right folder. With an error code given, a folder that cannot be
    // examined is passed over instead of throwing.
    for (const fs::path& folder : {program, program / BOSUNVALE_INSTALLED_PACKAGE})
        if (std::error_code error; fs::exists(folder / "assets" / "strings-default.xml", error))
            return folder;
    throw std::runtime_error("the game's assets are missing from " + (program / "assets").string());
}

// The first variable that is set and not empty decides, cut before its country or encoding:
// "de_DE.UTF-8" gives "de".
std::string systemLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* locale = std::getenv(variable); locale && *locale)
            return {locale, std::strcspn(locale, "_.@")};
    return "en";
}

std::string prepareSaveDirectory(std::string directory) {
    if (directory.empty()) {
        const engine::Handle<char, SDL_free> userDirectory(SDL_GetPrefPath(nullptr, "bosunvale"));
        if (!userDirectory)
            throw std::runtime_error("there is no folder for saved games; name one with --save-dir");
        // Copied, since SDL's own string is freed at the end of this block.
        directory = userDirectory.get();
    }
    std::error_code error;
    fs::create_directories(directory, error);
    // A folder that already exists is no error to create_directories, so whether it can be written
    // to takes a second test.
    if (error || access(directory.c_str(), W_OK) != 0)
        throw std::runtime_error("cannot save games in " + directory);
    return directory;
}

/// Left alone, both signals would end the game unsaved.
void handleSignals() {
    // A write past the file size limit then fails like any other.
    std::signal(SIGXFSZ, SIG_IGN);
    // Closing the terminal counts as closing the window, unless the game was started to outlive it.
    if (std::signal(SIGHUP, [](int) { std::raise(SIGTERM); }) == SIG_IGN)
        std::signal(SIGHUP, SIG_IGN);
}

void play(const desktop::Options& options) {
    handleSignals();
    engine::Platform& platform = engine::platform();
    platform.packageDirectory = findPackage();
    platform.writableDirectory = prepareSaveDirectory(options.saveDirectory);
    platform.language = options.language.empty() ? systemLanguage() : options.language;
    platform.verbose = options.verbose;
    desktop::Host(options).run();
}

} // namespace

int main(int count, char** values) {
    try {
        const desktop::Options options = desktop::parseOptions({values + 1, values + count});
        if (options.help)
            std::cout << desktop::usage();
        else if (options.version)
            std::cout << "Bosunvale " BOSUNVALE_VERSION "\n";
        else
            play(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "bosunvale: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
