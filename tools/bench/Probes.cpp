/*
 * Defines SDL_RenderGeometry, SDL_RenderPresent and fsync in front of the libraries' own, notes
 * what the probes want and passes the call on. The geometry calls of a frame fill the list of
 * quads; the present call that ends it runs one hook before the frame is shown and one after.
 */
#include "bench/Probes.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cmath>
#include <span>

namespace bench {
namespace {

template <class Function>
Function* libraryFunction(const char* name) {
    // RTLD_NEXT searches past this program. An ordinary lookup could find the definition below,
    // which would then call itself without end.
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

/// The upright box around the corners.
Quad quadOf(SDL_Texture* texture, std::span<const SDL_Vertex> corners) {
    const auto boxOf = [corners](SDL_FPoint SDL_Vertex::*point) {
        const auto [left, right] = std::ranges::minmax(corners, {}, [=](const auto& v) { return (v.*point).x; });
        const auto [top, bottom] = std::ranges::minmax(corners, {}, [=](const auto& v) { return (v.*point).y; });
        return SDL_FRect{(left.*point).x, (top.*point).y, (right.*point).x - (left.*point).x,
                         (bottom.*point).y - (top.*point).y};
    };
    // Without a texture, or when it cannot be queried, one texel and the default blending and
    // filter remain.
    Quad quad{.area = boxOf(&SDL_Vertex::position), .texels = {1, 1}};
    if (SDL_Point size{}; texture && SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y) == 0) {
        const SDL_FRect share = boxOf(&SDL_Vertex::tex_coord);
        // Texture coordinates are shares of the whole: a width of 0.25 in a texture of 256 pixels
        // makes 64 texels. A started texel counts as a full one.
        quad.texels = {static_cast<int>(std::ceil(share.w * static_cast<float>(size.x))),
                       static_cast<int>(std::ceil(share.h * static_cast<float>(size.y)))};
        SDL_GetTextureBlendMode(texture, &quad.blending);
        SDL_GetTextureScaleMode(texture, &quad.filter);
    }
    return quad;
}

} // namespace

Probes& probes() {
    static Probes instance;
    return instance;
}

} // namespace bench

using namespace bench;

int SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                       const int* indices, int indexCount) {
    static const auto draw = libraryFunction<decltype(SDL_RenderGeometry)>("SDL_RenderGeometry");
    constexpr int corners = 4;
    // Every four vertices in a row count as one rectangle, whatever the indices say.
    if (probes().quads)
        for (int first = 0; first + corners <= vertexCount; first += corners)
            probes().quads->push_back(quadOf(texture, {vertices + first, corners}));
    return draw(renderer, texture, vertices, vertexCount, indices, indexCount);
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto present = libraryFunction<decltype(SDL_RenderPresent)>("SDL_RenderPresent");
    // The pixel must be read before presenting, because SDL does not keep the back buffer's
    // contents afterwards.
    const bool painted = finishRendering(renderer);
    if (probes().onFrameDrawn)
        probes().onFrameDrawn(renderer);
    present(renderer);
    if (probes().onFrameShown)
        probes().onFrameShown(painted);
}

int fsync(int descriptor) {
    static const auto sync = libraryFunction<int(int)>("fsync");
    int result = 0;
    probes().syncMilliseconds += millisecondsOf([&] { result = sync(descriptor); });
    return result;
}
