/*
 * Reads image files into tightly packed RGBA pixels and writes such pixels as PNG into a string,
 * with SDL_image doing the decoding and encoding.
 */
#include "engine/draw/image.h"

#include <SDL_image.h>

#include <cstring>

#include "engine/draw/sdl_handles.h"

namespace km {

Image Image::Load(const std::filesystem::path& file) {
  SurfaceHandle surface(IMG_Load(file.c_str()));
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) return {};
  Image image(surface->w, surface->h);
  // Row by row, because a surface's pitch may exceed four bytes times the width.
  for (int y = 0; y < image.height; ++y) {
    std::memcpy(image.At(0, y), static_cast<const char*>(surface->pixels) + y * surface->pitch, image.width * 4);
  }
  return image;
}

std::string Image::EncodePng() const {
  // The surface borrows `pixels` without owning them, so they must outlive it.
  const SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width,
                                                                 height, 32, width * 4, SDL_PIXELFORMAT_RGBA32));
  std::string png;
  SDL_RWops sink{};
  sink.hidden.unknown.data1 = &png;
  sink.write = [](SDL_RWops* self, const void* bytes, size_t size, size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(bytes), size * count);
    // SDL expects the number of objects written, not of bytes.
    return count;
  };
  if (!surface || IMG_SavePNG_RW(surface.get(), &sink, 0) != 0) return {};
  return png;
}

}  // namespace km
