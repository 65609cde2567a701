#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/draw/picture.h"

namespace km {

/// The triangles of one frame, gathered into as few batches as their overlaps allow: a shape joins an earlier batch of
/// its picture when nothing drawn since lies under it. Clipping is done here, so it never splits a batch.
class DrawList {
 public:
  /// `source` is in the picture's units, from its top left.
  struct Corner {
    Vec2 position, source;
  };
  struct Paint {
    const Picture* picture;
    Color color;
    bool additive = false;
  };
  /// Pixels from the top left; premultiplied colour.
  struct Vertex {
    Vec2 position;
    std::array<std::uint8_t, 4> color;
    Vec2 uv;
  };
  struct Batch {
    const Picture* picture = nullptr;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    /// A coarse map of where it draws: one bit for each cell of a 64 by 64 grid.
    std::array<std::uint64_t, 64> covered{};
  };

  /// Starts over for a view of that size in units, y up.
  void Begin(Vec2 viewSize, float pixelsPerUnit);
  Vec2 ViewSize() const { return _viewSize; }
  float PixelsPerUnit() const { return _pixelsPerUnit; }
  void SetClip(const Rect& clip) { _clip = clip; }

  /// A convex shape of three or four corners.
  void AddPolygon(const Paint& paint, std::span<const Corner> corners);
  /// Shows the part of the picture from `topLeft` to `bottomRight` on a mapped rectangle.
  void AddRect(const Paint& paint, const Affine& toView, const Rect& rect, Vec2 topLeft, Vec2 bottomRight);

  std::span<const Batch> Batches() const { return {_batches.data(), _used}; }

 private:
  Batch& BatchFor(const Picture* picture, const Rect& bounds);

  /// Kept between frames for their memory.
  std::vector<Batch> _batches;
  size_t _used = 0;
  Vec2 _viewSize{0};
  float _pixelsPerUnit = 1;
  Rect _clip;
};

}  // namespace km
