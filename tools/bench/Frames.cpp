// A frame of the game, update included, against the same rectangles drawn by the bare program.

#include "bench/Figures.h"
#include "bench/Island.h"
#include "bench/Probes.h"
#include "bench/Process.h"
#include "desktop/Host.h"
#include "desktop/Options.h"
#include "desktop/Window.h"
#include "engine/Director.h"
#include "replay/Driver.h"
#include "replay/FullIsland.h"
#include "replay/Landmarks.h"

#include <cstdio>

namespace bench {
namespace {

void playFrame(replay::Driver& driver) {
    bool rendered = false;
    probes().onFrameShown = [&rendered](bool painted) { rendered = painted; };
    driver.step();
    engine::director().draw();
    probes().onFrameShown = nullptr;
    if (!rendered)
        throw std::runtime_error("a frame was not rendered");
}

/// Plays one frame, writes what it drew to the file, and returns how many quads that were.
std::size_t recordFrame(replay::Driver& driver, const std::string& path) {
    std::vector<Quad> quads;
    probes().quads = &quads;
    playFrame(driver);
    probes().quads = nullptr;
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(quads.data()), static_cast<std::streamsize>(quads.size() * sizeof(Quad)));
    return quads.size();
}

/// The two take turns, so that whatever else the machine does slows both.
double ratioAt(replay::Driver& driver, float zoom) {
    constexpr int rounds = 9;
    const std::string quadFile = driver.getSaveDirectory() + "/quads";
    showVillage(zoom);
    std::vector<double> game;
    std::vector<double> bare;
    std::size_t quads = 0;
    for (int round = 0; round < rounds; ++round) {
        game.push_back(millisecondsPerFrame([&driver] { playFrame(driver); }));
        quads = recordFrame(driver, quadFile);
        bare.push_back(numberFrom(bareProgram, {"frame", quadFile}));
    }
    std::fprintf(stderr, "  frame at zoom %.1f, %zu quads: game %.2f ms, bare %.2f ms\n", zoom, quads, median(game),
                 median(bare));
    return medianRatio(game, bare);
}

} // namespace

double frameRatio() {
    constexpr engine::Size size{frameWidth, frameHeight};
    // By then the pirates are out on the roads.
    constexpr double settleSeconds = 10;
    replay::Driver driver({.size = size});
    const desktop::Window window({.size = size});
    engine::director().setCanvas(&window.getCanvas());
    replay::awaitMainMenu(driver);
    replay::startFullIsland(driver);
    desktop::giveBackFreeMemory();
    driver.wait(settleSeconds);
    const double near = ratioAt(driver, openingZoom);
    return std::max(near, ratioAt(driver, widestZoom));
}

} // namespace bench
