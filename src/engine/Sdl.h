#pragma once

#include <SDL.h>

#include <memory>

/// Owning handles for SDL's objects; for the engine's source files and for hosts, never for the game.
namespace engine {

template <auto destroy>
struct Destroyer {
    void operator()(auto* object) const { destroy(object); }
};

template <class Object, auto destroy>
using Handle = std::unique_ptr<Object, Destroyer<destroy>>;

using SurfaceHandle = Handle<SDL_Surface, SDL_FreeSurface>;

} // namespace engine
