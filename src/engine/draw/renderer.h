#pragma once

#include <unordered_map>

#include "engine/draw/draw_list.h"
#include "engine/draw/opacity_map.h"
#include "engine/draw/sdl_handles.h"

namespace km {

/// Hands draw lists to SDL, and keeps the pictures that they use as textures.
class Renderer {
 public:
  /// Throws when the window has no renderer that can blend premultiplied colour.
  explicit Renderer(SDL_Window& window);

  glm::ivec2 OutputSize() const;
  /// Shows the list in that part of the window, with bars around it.
  void Present(const DrawList& list, const SDL_Rect& area);
  /// Returns once everything that was presented is rasterised.
  void Finish();
  Image Capture(const DrawList& list, glm::ivec2 pixels);
  /// Reads and uploads the pixels unless that is done. Null when they cannot be read.
  SDL_Texture* TextureOf(const Picture& picture, float pixelsPerUnit);
  /// Never for a picture that has not been drawn yet, or that was made at run time.
  bool IsOpaque(const Picture& picture, const Rect& source) const;

 private:
  struct Upload {
    Lifeline picture;
    TextureHandle texture;
    int density = 0, width = 0;
    /// In square units.
    float area = 0;
    OpacityMap opacity;
    int lastUsed = 0;
  };

  void Submit(const DrawList& list);
  void MakeRoom(float area);

  RendererHandle _renderer;
  std::unordered_map<const Picture*, Upload> _uploads;
  int _frame = 0;
};

}  // namespace km
