#pragma once

#include <SDL.h>

#include <memory>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

/// Owning handles for SDL's objects; for the engine's source files and for hosts, never for the game.
namespace engine {

template <auto destroy>
struct Destroyer {
    void operator()(auto* object) const { destroy(object); }
};

template <class Object, auto destroy>
using Handle = std::unique_ptr<Object, Destroyer<destroy>>;

using SurfaceHandle = Handle<SDL_Surface, SDL_FreeSurface>;

/// The system's graphics and desktop libraries never free some of what they allocate as they start. While one of these
/// exists, the leak checker looks away.
#ifdef __SANITIZE_ADDRESS__
using DriverStartup = __lsan::ScopedDisabler;
#else
struct DriverStartup {};
#endif

} // namespace engine
