#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/draw/picture.h"

namespace km {

/// The triangles of one frame, gathered into as few batches as their overlaps allow: a shape joins an earlier batch of
/// its picture when nothing drawn since lies under it. Clipping is done here, so it never splits a batch. What large
/// opaque rectangles hide is cut away, because without a graphics card every pixel that is painted over costs time.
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
    /// Three to a triangle.
    std::vector<Vertex> vertices;
    /// Where it draws.
    std::vector<Rect> areas;
  };
  /// Whether every pixel in that part of a picture is known to hide what lies under it.
  using OpacityTest = std::function<bool(const Picture&, const Rect& source)>;

  /// Starts over for a view of that size in units, y up.
  void Begin(Vec2 viewSize, float pixelsPerUnit);
  Vec2 ViewSize() const { return _viewSize; }
  float PixelsPerUnit() const { return _pixelsPerUnit; }
  /// Starts a group of shapes that belong together, such as the letters of a label, and shows them only within `clip`.
  void BeginGroup(const Rect& clip);

  /// A convex shape of three or four corners.
  void AddPolygon(const Paint& paint, std::span<const Corner> corners);
  /// Shows the part of the picture from `topLeft` to `bottomRight` on a mapped rectangle.
  void AddRect(const Paint& paint, const Affine& toView, const Rect& rect, Vec2 topLeft, Vec2 bottomRight);

  /// Makes the batches of all that was added.
  void End(const OpacityTest& isOpaque);
  std::span<const Batch> Batches() const { return {_batches.data(), _used}; }

 private:
  struct Shape {
    std::array<Corner, 4> corners;
    Rect bounds;
    std::array<std::uint8_t, 4> color;
    std::uint32_t cornerCount;
  };
  /// Shapes of one picture, which go into one batch.
  struct Group {
    const Picture* picture;
    /// Of its shapes, as far as the clip shows them.
    Rect area;
    size_t firstShape, shapeCount;
  };
  /// An area in which the groups before `group` are not seen.
  struct Cover {
    Rect area;
    size_t group;
  };

  std::span<const Shape> ShapesOf(const Group& group) const;
  void FindCovers(const OpacityTest& isOpaque);
  Batch& BatchFor(const Group& group);
  void AppendUncovered(Batch& batch, const Shape& shape, const Rect& area, std::span<const Cover> covers) const;
  void Append(Batch& batch, const Shape& shape, const Rect& area) const;

  // Kept between frames for their memory.
  std::vector<Shape> _shapes;
  std::vector<Group> _groups;
  std::vector<Cover> _covers;
  std::vector<Batch> _batches;
  size_t _used = 0;

  bool _groupIsOpen = false;
  Vec2 _viewSize{0};
  float _pixelsPerUnit = 1;
  Rect _clip;
};

}  // namespace km
