// The figures that take a process each: the game runs in the desktop host, with its window, its pace and its sound.

#include "app/Shortcuts.h"
#include "bench/Figures.h"
#include "bench/Island.h"
#include "bench/Probes.h"
#include "bench/Process.h"
#include "desktop/Host.h"
#include "desktop/Options.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Image.h"
#include "engine/Platform.h"
#include "menu/SplashScreenScene.h"
#include "saves/SaveAndLoad.h"

#include <cstdio>

namespace bench {
namespace {

using engine::director;

double launchMilliseconds(const std::string& program, const std::vector<std::string>& arguments) {
    const double start = nowMilliseconds();
    // The child prints a reading of the clock, not a duration. If it starts at 5000 and prints
    // 5300, the launch took 300 ms. Starting the process counts, shutting it down does not.
    return numberFrom(program, arguments) - start;
}

/// Runs the game until `isDone` says so. That is asked after each frame, from the main menu's first on.
void playUntil(const std::string& saveDirectory, const std::function<bool()>& isDone) {
    engine::platform().packageDirectory = engine::files::programDirectory();
    engine::platform().writableDirectory = saveDirectory;
    probes().onFrameShown = [&isDone](bool painted) {
        // Frames of the splash screen return before the test for paint, so a black middle counts
        // as a failure only after it.
        if (dynamic_cast<SplashScreenScene*>(director().getRunningScene().get()))
            return;
        if (!painted)
            director().fail("the frame is empty");
        else if (isDone())
            director().end();
    };
    desktop::Host({.size = engine::Size{frameWidth, frameHeight}}).run();
    // The hook refers to isDone, which may not outlive this call, so it must not stay set.
    probes().onFrameShown = nullptr;
}

double firstMenuFrameTime(const std::string& saveDirectory) {
    double shown = 0;
    playUntil(saveDirectory, [&shown] {
        // Taken in the hook, right after the frame was presented, so that closing the host is not
        // counted.
        shown = nowMilliseconds();
        return true;
    });
    return shown;
}

/// Loads a game, looks at all of its island, and saves it.
double peakOnTheIsland(const std::string& saveDirectory) {
    constexpr int zoomOutFrame = 120;
    constexpr int saveFrame = 240;
    constexpr int lastFrame = 300;
    int frame = 0;
    playUntil(saveDirectory, [&frame] {
        // Frame 1 is the first after the splash screen. Each step runs once its frame has been
        // shown, so its effect is seen from the next frame on. The 60 frames after the save still
        // count towards the peak.
        if (++frame == 1)
            hub().loadGame(SaveAndLoad::getSaveList().at(0).autoSave);
        else if (frame == zoomOutFrame)
            showVillage(widestZoom);
        else if (frame == saveFrame)
            saveOrThrow(true);
        return frame == lastFrame;
    });
    // The system keeps the highest value, so it can be read after the host has stopped.
    return peakMegabytes();
}

} // namespace

double launchRatio(const std::string& saveDirectory) {
    constexpr int rounds = 11;
    std::vector<double> game;
    std::vector<double> bare;
    for (int round = 0; round < rounds; ++round) {
        game.push_back(launchMilliseconds(benchProgram, {"--child", "launch", saveDirectory}));
        bare.push_back(launchMilliseconds(bareProgram, {"launch"}));
    }
    // The two medians may come from different rounds, so dividing them need not give the ratio
    // that is returned.
    std::fprintf(stderr, "  launch: game %.0f ms, bare %.0f ms\n", median(game), median(bare));
    return medianRatio(game, bare);
}

double extraMemoryMegabytes(const std::string& saveDirectory) {
    // A process's peak never falls again, so each side needs a fresh process.
    const double game = numberFrom(benchProgram, {"--child", "memory", saveDirectory});
    const double bare = numberFrom(bareProgram, {"memory"});
    std::fprintf(stderr, "  memory: game %.1f MB, bare %.1f MB\n", game, bare);
    return game - bare;
}

void saveFirstMenuFrame(const std::string& saveDirectory, const std::string& pngPath) {
    // The walkers' looks and places come from the clock.
    engine::platform().clock = [] { return 1.0; };
    bool saved = false;
    probes().onFrameDrawn = [&saved, &pngPath](SDL_Renderer* renderer) {
        // The first picture that was saved stays; later frames do not overwrite it.
        if (saved || dynamic_cast<SplashScreenScene*>(director().getRunningScene().get()))
            return;
        SDL_Point size{};
        SDL_GetRendererOutputSize(renderer, &size.x, &size.y);
        engine::Image frame(size.x, size.y);
        saved = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, frame.pixels.data(),
                                     frame.bytesPerRow()) == 0;
        // A window shows the frame without regard to its alpha, but an image viewer would blend
        // with it.
        for (engine::Pixel& pixel : frame.pixels)
            pixel.alpha = 255;
        saved = saved && frame.savePng(pngPath);
    };
    // Only the run matters here, which fires the hook above; the time it returns is dropped.
    firstMenuFrameTime(saveDirectory);
    probes().onFrameDrawn = nullptr;
    if (!saved)
        throw std::runtime_error("cannot save the first frame of the menu in " + pngPath);
}

// Any word other than "launch" measures the memory.
double measureAsChild(const std::string& what, const std::string& saveDirectory) {
    return what == "launch" ? firstMenuFrameTime(saveDirectory) : peakOnTheIsland(saveDirectory);
}

} // namespace bench
