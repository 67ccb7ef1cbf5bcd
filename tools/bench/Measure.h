#pragma once

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

/// The yardsticks, which are the same for the game and for the bare program. Header only: that program links only SDL.
namespace bench {

constexpr int frameWidth = 960;
constexpr int frameHeight = 640;

/// One rectangle of a frame, as the bare program is told to draw it.
struct Quad {
    /// Pixels.
    SDL_FRect area{};
    /// How much of a texture is stretched over the area.
    SDL_Point texels{};
    SDL_BlendMode blending = SDL_BLENDMODE_BLEND;
    SDL_ScaleMode filter = SDL_ScaleModeNearest;
};

/// The same clock in every process.
inline double nowMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double millisecondsOf(const auto& work) {
    const double start = nowMilliseconds();
    work();
    return nowMilliseconds() - start;
}

inline double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

/// Of times that were taken in pairs: the machine's load changes less within a pair than between them.
inline double medianRatio(std::vector<double> game, const std::vector<double>& bare) {
    std::ranges::transform(game, bare, game.begin(), std::divides());
    return median(game);
}

/// The median, after a few frames in which textures are loaded and shaders compiled.
double millisecondsPerFrame(const auto& drawFrame) {
    constexpr int warmUpFrames = 5;
    constexpr int timedFrames = 40;
    for (int frame = 0; frame < warmUpFrames; ++frame)
        drawFrame();
    std::vector<double> times(timedFrames);
    std::ranges::generate(times, [&] { return millisecondsOf(drawFrame); });
    return median(times);
}

/// The most resident memory that this process has had, in units of 2^20 bytes.
inline double peakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;)
        if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes)
            return kilobytes / 1024;
    throw std::runtime_error("the system does not tell the peak memory");
}

/// A driver only queues what it is asked to draw, and one without a display may never do it. Reading a pixel back waits
/// for the whole frame. Returns whether the middle of the frame is other than black.
inline bool finishRendering(SDL_Renderer* renderer) {
    const SDL_Rect middle{frameWidth / 2, frameHeight / 2, 1, 1};
    SDL_Color pixel{};
    if (SDL_RenderReadPixels(renderer, &middle, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel) != 0)
        throw std::runtime_error(std::string("cannot read the frame back: ") + SDL_GetError());
    return pixel.r + pixel.g + pixel.b > 0;
}

} // namespace bench
