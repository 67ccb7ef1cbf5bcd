// What the game is compared with: the least that an SDL program can do. It prints one number.
//   launch       the clock once a window has shown its first, empty frame
//   memory       the peak megabytes by then
//   frame FILE   the milliseconds that it takes to draw the file's quads, all from one texture

#include "bench/Measure.h"

#include <cstdio>
#include <iostream>

namespace {

using namespace bench;

SDL_Renderer* openWindow() {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, frameWidth, frameHeight, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer)
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    return renderer;
}

std::vector<Quad> readQuads(const std::string& path) {
    std::vector<Quad> quads;
    std::ifstream file(path, std::ios::binary);
    for (Quad quad; file.read(reinterpret_cast<char*>(&quad), sizeof quad);)
        quads.push_back(quad);
    return quads;
}

SDL_Texture* makeTexture(SDL_Renderer* renderer, SDL_ScaleMode filter) {
    constexpr int side = 1024;
    const std::vector<SDL_Color> pixels(std::size_t{side} * side, {200, 160, 80, 200});
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, side, side);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), side * sizeof(SDL_Color));
    SDL_SetTextureScaleMode(texture, filter);
    return texture;
}

double timeFrames(SDL_Renderer* renderer, const std::vector<Quad>& quads) {
    // The filter belongs to the texture, so there is a copy for each.
    SDL_Texture* const sharp = makeTexture(renderer, SDL_ScaleModeNearest);
    SDL_Texture* const smooth = makeTexture(renderer, SDL_ScaleModeLinear);
    return millisecondsPerFrame([&] {
        SDL_RenderClear(renderer);
        for (const Quad& quad : quads) {
            SDL_Texture* const texture = quad.filter == SDL_ScaleModeNearest ? sharp : smooth;
            const SDL_Rect source{0, 0, quad.texels.x, quad.texels.y};
            SDL_SetTextureBlendMode(texture, quad.blending);
            SDL_RenderCopyF(renderer, texture, &source, &quad.area);
        }
        if (!finishRendering(renderer))
            throw std::runtime_error("the frame is empty");
        SDL_RenderPresent(renderer);
    });
}

double measure(const std::vector<std::string>& arguments) {
    SDL_Renderer* const renderer = openWindow();
    SDL_RenderClear(renderer);
    finishRendering(renderer);
    SDL_RenderPresent(renderer);
    if (arguments.at(0) == "frame")
        return timeFrames(renderer, readQuads(arguments.at(1)));
    return arguments[0] == "memory" ? peakMegabytes() : nowMilliseconds();
}

} // namespace

int main(int count, char** values) {
    try {
        std::printf("%f\n", measure({values + 1, values + count}));
        SDL_Quit();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "bosunvale-bare: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
