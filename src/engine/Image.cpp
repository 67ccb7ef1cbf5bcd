#include "engine/Image.h"

#include "engine/Sdl.h"

#include <SDL_image.h>

#include <cstring>

namespace engine {

std::optional<Image> Image::load(const std::string& path) {
    // The decoders start once, before any other thread may use them.
    [[maybe_unused]] static const int formats = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    SurfaceHandle surface(IMG_Load(path.c_str()));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return std::nullopt;
    Image image(surface->w, surface->h);
    for (int y = 0; y < image.height; ++y)
        std::memcpy(&image.at(0, y), static_cast<char*>(surface->pixels) + y * surface->pitch, image.bytesPerRow());
    return image;
}

bool Image::savePng(const std::string& path) const {
    // A surface wants writable memory even where it only reads.
    const SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                                   bytesPerRow(), SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace engine
