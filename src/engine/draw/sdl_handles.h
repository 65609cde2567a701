/*
 * Ties SDL's release functions to std::unique_ptr through stateless deleters, so that each handle
 * frees its object exactly once and a null one does nothing.
 */
#pragma once

#include <SDL.h>

#include <memory>

namespace km {

template <auto Free>
struct FreeWith {
  void operator()(auto* object) const { Free(object); }
};

using SurfaceHandle = std::unique_ptr<SDL_Surface, FreeWith<SDL_FreeSurface>>;
using TextureHandle = std::unique_ptr<SDL_Texture, FreeWith<SDL_DestroyTexture>>;
using RendererHandle = std::unique_ptr<SDL_Renderer, FreeWith<SDL_DestroyRenderer>>;
using WindowHandle = std::unique_ptr<SDL_Window, FreeWith<SDL_DestroyWindow>>;

}  // namespace km
