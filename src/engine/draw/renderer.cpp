/*
 * Draws batches of triangles through SDL and keeps a texture for each picture they use. Present
 * and Capture choose where to draw, then Submit clears that target and goes through the batches,
 * while TextureOf reads or refreshes their pixels on the way. `_frame` counts submissions and
 * stamps the uploads, so that MakeRoom can give up those unused for longest. Colour is
 * premultiplied in the texels, the vertices and the blend mode alike.
 */
#include "engine/draw/renderer.h"

#include <stdexcept>

#include "engine/scene/element.h"

namespace km {
namespace {

/// In square units: the built pictures of the busiest screen, and an age or two. 32 MB at one pixel a unit.
constexpr float kTextureBudget = 8e6;
constexpr SDL_Color kBarColor{16, 26, 38, 255};

// The source is added as it stands, and what lies below is scaled by one minus the source's alpha:
// at full alpha it is replaced, at alpha 0 the source only adds light.
SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// Premultiplied texels filter without dark fringes, and let light and paint share a batch.
void UploadRows(SDL_Texture* texture, const Image& image, int from, int to) {
  // Converting in strips keeps the temporary copy small, however tall the image is.
  constexpr int kStripRows = 64;
  Image strip(image.width, kStripRows);
  for (; from < to; from += kStripRows) {
    const SDL_Rect rows{0, from, image.width, std::min(kStripRows, to - from)};
    const std::uint8_t* in = image.At(0, from);
    std::uint8_t* out = strip.pixels.data();
    for (int left = rows.w * rows.h; left > 0; --left, in += 4, out += 4) {
      const unsigned alpha = out[3] = in[3];
      // Adding 127 rounds to the nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
      for (const int channel : {0, 1, 2}) out[channel] = static_cast<std::uint8_t>((in[channel] * alpha + 127) / 255);
    }
    SDL_UpdateTexture(texture, &rows, strip.pixels.data(), image.width * 4);
  }
}

}  // namespace

Renderer::Renderer(SDL_Window& window) {
  // The driver and batching hints must be set before the renderer is created. Naming a driver
  // makes SDL leave batching off unless it is asked for, as the next line does.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  _renderer.reset(SDL_CreateRenderer(&window, -1, 0));
  // Setting the mode also tests it, since SDL refuses a blend mode that the driver does not
  // support.
  if (!_renderer || SDL_SetRenderDrawBlendMode(_renderer.get(), PremultipliedBlend()) != 0) {
    throw std::runtime_error(std::string("cannot draw with OpenGL: ") + SDL_GetError());
  }
}

glm::ivec2 Renderer::OutputSize() const {
  // What callers get if SDL writes no size.
  glm::ivec2 size(1);
  SDL_GetRendererOutputSize(_renderer.get(), &size.x, &size.y);
  return size;
}

void Renderer::Present(const DrawList& list, const SDL_Rect& area) {
  // Vertices count from the viewport's corner, while the clear in Submit ignores the viewport and
  // so paints the bars too.
  SDL_RenderSetViewport(_renderer.get(), &area);
  Submit(list);
  SDL_RenderPresent(_renderer.get());
}

void Renderer::Finish() {
  const SDL_Rect corner{0, 0, 1, 1};
  std::uint32_t pixel = 0;
  // Reading a pixel back makes the driver carry out the queued drawing first.
  SDL_RenderReadPixels(_renderer.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

// Vertices are already in pixels and nothing is scaled here, so the list must have been made for a
// view of this size.
Image Renderer::Capture(const DrawList& list, glm::ivec2 pixels) {
  const TextureHandle target(
      SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, pixels.x, pixels.y));
  if (!target || SDL_SetRenderTarget(_renderer.get(), target.get()) != 0) return {};
  Submit(list);
  Image image(pixels.x, pixels.y);
  SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), pixels.x * 4);
  SDL_SetRenderTarget(_renderer.get(), nullptr);
  return image;
}

bool Renderer::IsOpaque(const Picture& picture, const Rect& source) const {
  const auto found = _uploads.find(&picture);
  // The map is keyed by address, which a new picture may have taken over from a dead one; hence
  // the check for life.
  return found != _uploads.end() && found->second.picture.IsAlive() &&
         found->second.opacity.IsOpaque({source.min / picture.size, source.max / picture.size});
}

void Renderer::Submit(const DrawList& list) {
  ++_frame;
  std::erase_if(_uploads, [](const auto& entry) { return !entry.second.picture.IsAlive(); });
  // First all that this frame needs, so that none of it makes room for the rest.
  for (const DrawList::Batch& batch : list.Batches()) {
    if (const auto found = _uploads.find(batch.picture); found != _uploads.end()) found->second.lastUsed = _frame;
  }

  SDL_SetRenderDrawColor(_renderer.get(), kBarColor.r, kBarColor.g, kBarColor.b, kBarColor.a);
  SDL_RenderClear(_renderer.get());
  for (const DrawList::Batch& batch : list.Batches()) {
    SDL_Texture* texture = TextureOf(*batch.picture, list.PixelsPerUnit());
    if (!texture || batch.vertices.empty()) continue;
    const DrawList::Vertex& first = batch.vertices.front();
    constexpr int kStride = sizeof first;
    SDL_RenderGeometryRaw(_renderer.get(), texture, &first.position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(first.color.data()), kStride, &first.uv.x, kStride,
                          static_cast<int>(batch.vertices.size()), nullptr, 0, 0);
  }
}

SDL_Texture* Renderer::TextureOf(const Picture& picture, float pixelsPerUnit) {
  Upload& upload = _uploads[&picture];
  // Stamped before MakeRoom runs, which therefore cannot erase this entry and leave `upload`
  // dangling.
  upload.lastUsed = _frame;
  const int density = picture.DensityFor(pixelsPerUnit);
  // The width differs once a picture made at run time has grown. One redrawn at the same width
  // comes by its changed rows instead.
  if (!upload.picture.IsAlive() || upload.density != density || upload.width != picture.image.width) {
    const float area = density > 0 ? picture.size.x * picture.size.y : 0;
    // MakeRoom adds up all entries, this one's old area included, so only the difference is
    // passed.
    MakeRoom(area - upload.area);
    const Image image = picture.ReadPixels(density);
    if (image.IsEmpty()) ReportAssetProblem("the pixels of " + picture.name + " cannot be read");
    upload = {picture.Life(),
              TextureHandle(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                              image.width, image.height)),
              density,
              picture.image.width,
              area,
              density > 0 ? OpacityMap(image) : OpacityMap(),
              _frame};
    SDL_SetTextureBlendMode(upload.texture.get(), PremultipliedBlend());
    UploadRows(upload.texture.get(), image, 0, image.height);
  } else if (picture.changedFrom < picture.changedTo) {
    UploadRows(upload.texture.get(), picture.image, picture.changedFrom, picture.changedTo);
  }
  picture.changedFrom = picture.changedTo = 0;
  return upload.texture.get();
}

/// Gives back the textures that were drawn longest ago, but none of this frame.
void Renderer::MakeRoom(float area) {
  for (const auto& [picture, upload] : _uploads) area += upload.area;
  while (area > kTextureBudget) {
    const auto oldest = std::ranges::min_element(_uploads, {}, [](const auto& entry) { return entry.second.lastUsed; });
    // If even the oldest belongs to this frame, all do. The budget is then exceeded rather than a
    // needed texture lost.
    if (oldest->second.lastUsed == _frame) return;
    area -= oldest->second.area;
    _uploads.erase(oldest);
  }
}

}  // namespace km
