/*
 * Collects a frame's shapes in painting order and turns them into triangle batches of one picture
 * each. A frame runs through Begin, then BeginGroup and the Add calls, then End. Successive shapes
 * with the same clip and picture form a group. End looks for large opaque rectangles, leaves out
 * what they hide of earlier groups, and lets a group join an earlier batch if nothing it overlaps
 * was painted in between. The batches keep their memory for the next frame.
 */
#include "engine/draw/draw_list.h"

namespace km {
namespace {

/// Room for a busy frame, so that a few more particles need no allocation.
constexpr size_t kShapeRoom = 4096, kGroupRoom = 1024, kVertexRoom = 3072, kAreaRoom = 256;
/// In square units. Cutting out less costs more in triangles than it saves in pixels.
constexpr float kWorthCutting = 20'000;

float AreaOf(const Rect& rect) {
  const Vec2 size = rect.Size();
  // Both sides are tested, because the product of two negative sides, such as -2 x -3, would pass
  // for an area.
  return size.x > 0 && size.y > 0 ? size.x * size.y : 0;
}

Rect BoundsOf(std::span<const DrawList::Corner> corners, Vec2 DrawList::Corner::*point) {
  // Starts from the first corner, so there must be at least one.
  Rect bounds{corners[0].*point, corners[0].*point};
  for (const DrawList::Corner& corner : corners.subspan(1)) bounds = bounds.Union({corner.*point, corner.*point});
  return bounds;
}

/// For the corners in the order that `AddRect` gives them.
bool IsUpright(const std::array<DrawList::Corner, 4>& corners) {
  const auto& [a, b, c, d] = corners;
  // The comparison is exact, so even a slightly turned rectangle cannot serve as a cover.
  return a.position.y == b.position.y && b.position.x == c.position.x && c.position.y == d.position.y &&
         d.position.x == a.position.x;
}

/// Four corners, and one more for each side of the clip.
struct Polygon {
  // A convex shape gains at most one corner from each cut, so four corners and four cuts need no
  // more than eight.
  std::array<DrawList::Corner, 8> corners;
  size_t count = 0;

  /// The part for which `side` x (coordinate - `limit`) is not negative.
  Polygon Cut(int axis, float limit, float side) const {
    Polygon kept;
    for (size_t i = 0; i < count; ++i) {
      const DrawList::Corner &from = corners[i], &to = corners[(i + 1) % count];
      const float here = side * (from.position[axis] - limit), there = side * (to.position[axis] - limit);
      if (here >= 0) kept.Add(from);
      // Only a true crossing adds a corner. One that lies exactly on the limit has been kept above
      // and must not appear twice.
      if (here * there < 0) {
        // With `here` 2 and `there` -6, t is 0.25, a quarter of the way. The source point moves by
        // the same share, so the picture stays in place on the cut shape.
        const float t = here / (here - there);
        kept.Add({Lerp(from.position, to.position, t), Lerp(from.source, to.source, t)});
      }
    }
    return kept;
  }

  void Add(const DrawList::Corner& corner) {
    if (count < corners.size()) corners[count++] = corner;
  }
};

std::array<std::uint8_t, 4> Premultiplied(const DrawList::Paint& paint) {
  const float alpha = Clamp01(paint.color.a);
  // Never negative, so the cast rounds; a call of lround would cost more for each paint.
  const auto byte = [alpha](float channel) {
    // Full red at alpha 0.5 gives 127.5 + 0.5, so 128.
    return static_cast<std::uint8_t>(Clamp01(channel) * alpha * 255 + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
  };
  // Light is colour that hides nothing.
  return {byte(paint.color.r), byte(paint.color.g), byte(paint.color.b), byte(paint.additive ? 0 : 1)};
}

}  // namespace

void DrawList::Begin(Vec2 viewSize, float pixelsPerUnit) {
  _shapes.clear();
  _shapes.reserve(kShapeRoom);
  _groups.clear();
  _groups.reserve(kGroupRoom);
  _viewSize = viewSize;
  _pixelsPerUnit = pixelsPerUnit;
  BeginGroup({Vec2(0), viewSize});
}

void DrawList::BeginGroup(const Rect& clip) {
  _clip = clip;
  // The group itself is made by the first visible shape, so a clip without any leaves no empty
  // group.
  _groupIsOpen = false;
}

void DrawList::AddRect(const Paint& paint, const Affine& toView, const Rect& rect, Vec2 topLeft, Vec2 bottomRight) {
  // Clockwise from the top left, with y pointing up. IsUpright relies on this order.
  const Corner corners[] = {{toView(Vec2(rect.min.x, rect.max.y)), topLeft},
                            {toView(rect.max), {bottomRight.x, topLeft.y}},
                            {toView(Vec2(rect.max.x, rect.min.y)), bottomRight},
                            {toView(rect.min), {topLeft.x, bottomRight.y}}};
  AddPolygon(paint, corners);
}

void DrawList::AddPolygon(const Paint& paint, std::span<const Corner> corners) {
  const Rect bounds = BoundsOf(corners, &Corner::position), visible = bounds.Intersection(_clip);
  if (AreaOf(visible) == 0) return;

  // The flag is tested first, so back() is never read while there are no groups. A change of
  // picture also starts a new group under the same clip.
  if (!std::exchange(_groupIsOpen, true) || _groups.back().picture != paint.picture) {
    _groups.push_back({paint.picture, visible, _shapes.size(), 0});
  }
  _groups.back().area = _groups.back().area.Union(visible);
  ++_groups.back().shapeCount;
  // Takes three or four corners. A triangle stores its last corner twice, and the count tells the
  // two apart.
  _shapes.push_back({{corners[0], corners[1], corners[2], corners.back()},
                     bounds,
                     Premultiplied(paint),
                     static_cast<std::uint32_t>(corners.size())});
}

void DrawList::End(const OpacityTest& isOpaque) {
  FindCovers(isOpaque);
  // Batches of the last frame stay allocated; this counts those in use again.
  _used = 0;
  // Covers lie in the order of their groups. Those of the present group or an earlier one are
  // dropped from the front, since only what is painted later can hide a group.
  std::span<const Cover> covers = _covers;
  for (size_t index = 0; index < _groups.size(); ++index) {
    const Group& group = _groups[index];
    while (!covers.empty() && covers.front().group <= index) covers = covers.subspan(1);
    const auto hidesGroup = [&](const Cover& cover) { return cover.area.Intersection(group.area) == group.area; };
    if (std::ranges::any_of(covers, hidesGroup)) continue;

    Batch& batch = BatchFor(group);
    batch.areas.push_back(group.area);
    for (const Shape& shape : ShapesOf(group))
      AppendUncovered(batch, shape, shape.bounds.Intersection(group.area), covers);
  }
}

std::span<const DrawList::Shape> DrawList::ShapesOf(const Group& group) const {
  return std::span(_shapes).subspan(group.firstShape, group.shapeCount);
}

void DrawList::FindCovers(const OpacityTest& isOpaque) {
  _covers.clear();
  for (size_t index = 0; index < _groups.size(); ++index) {
    const Group& group = _groups[index];
    if (AreaOf(group.area) < kWorthCutting) continue;
    for (const Shape& shape : ShapesOf(group)) {
      const Rect area = shape.bounds.Intersection(group.area);
      // An additive paint has alpha byte 0 and so never covers anything.
      if (AreaOf(area) < kWorthCutting || shape.color[3] != 255 || !IsUpright(shape.corners)) continue;
      if (!isOpaque(*group.picture, BoundsOf(shape.corners, &Corner::source))) continue;
      // On whole pixels, so that the pieces of a shape that is cut here meet without a seam.
      _covers.push_back({{glm::ceil(area.min * _pixelsPerUnit) / _pixelsPerUnit,
                          glm::floor(area.max * _pixelsPerUnit) / _pixelsPerUnit},
                         index});
    }
  }
}

/// The earliest batch of its picture that the group can join, which leaves later groups the most choice.
DrawList::Batch& DrawList::BatchFor(const Group& group) {
  const auto liesUnder = [&group](const Rect& area) { return area.Overlaps(group.area); };
  Batch* chosen = nullptr;
  // Goes back from the newest batch and stops at the first that the group overlaps, since it must
  // be painted after that one. With batches of pictures A and B, a group of A joins the first if
  // it is clear of B, and otherwise starts a third.
  for (size_t i = _used; i-- > 0;) {
    Batch& batch = _batches[i];
    if (batch.picture == group.picture) chosen = &batch;
    if (i == 0 || std::any_of(batch.areas.rbegin(), batch.areas.rend(), liesUnder)) break;
  }
  if (chosen) return *chosen;

  if (_used == _batches.size()) _batches.emplace_back();
  Batch& fresh = _batches[_used++];
  fresh.picture = group.picture;
  fresh.vertices.clear();
  fresh.vertices.reserve(kVertexRoom);
  fresh.areas.clear();
  fresh.areas.reserve(kAreaRoom);
  return fresh;
}

void DrawList::AppendUncovered(Batch& batch, const Shape& shape, const Rect& area,
                               std::span<const Cover> covers) const {
  for (size_t i = 0; AreaOf(area) >= kWorthCutting && i < covers.size(); ++i) {
    const Rect hidden = area.Intersection(covers[i].area);
    // A small overlap is simply painted over.
    if (AreaOf(hidden) < kWorthCutting) continue;
    // The strips below and above take the full width, and left and right only the height between,
    // so the pieces never overlap. Cutting 200..800 by 100..400 out of 1000 by 500 leaves 100000 +
    // 100000 + 60000 + 60000 of 500000 square units.
    const Rect below{area.min, {area.max.x, hidden.min.y}}, above{{area.min.x, hidden.max.y}, area.max};
    const Rect left{{area.min.x, hidden.min.y}, {hidden.min.x, hidden.max.y}},
        right{{hidden.max.x, hidden.min.y}, {area.max.x, hidden.max.y}};
    for (const Rect& rest : {below, above, left, right}) {
      // Each piece goes on with the later covers only, as the earlier ones are cut out already or
      // overlap too little. This also ends the recursion.
      if (AreaOf(rest) > 0) AppendUncovered(batch, shape, rest, covers.subspan(i + 1));
    }
    return;
  }
  Append(batch, shape, area);
}

void DrawList::Append(Batch& batch, const Shape& shape, const Rect& area) const {
  const auto appendFan = [&](std::span<const Corner> corners) {
    const auto vertex = [&](const Corner& corner) -> Vertex {
      // Turns y over, so that it counts down from the top in pixels, and makes the source point a
      // fraction of the picture's size.
      return {Vec2(corner.position.x, _viewSize.y - corner.position.y) * _pixelsPerUnit, shape.color,
              corner.source / batch.picture->size};
    };
    // A turned shape may miss the area although its bounds meet it, and then nothing is left to
    // draw.
    if (corners.size() < 3) return;
    const Vertex first = vertex(corners[0]);
    Vertex last = vertex(corners[1]);
    for (const Corner& corner : corners.subspan(2)) {
      const Vertex next = vertex(corner);
      // All triangles share the first corner: corners 0 to 3 give 0 1 2 and 0 2 3. The exchange
      // yields the old `last` and keeps `next` for the following triangle.
      batch.vertices.insert(batch.vertices.end(), {first, std::exchange(last, next), next});
    }
  };
  // An area equal to the bounds means that nothing was cut off, so the corners serve as they are.
  if (area == shape.bounds) return appendFan({shape.corners.data(), shape.cornerCount});

  Polygon clipped;
  for (size_t i = 0; i < shape.cornerCount; ++i) clipped.Add(shape.corners[i]);
  for (const int axis : {0, 1}) clipped = clipped.Cut(axis, area.min[axis], 1).Cut(axis, area.max[axis], -1);
  appendFan({clipped.corners.data(), clipped.count});
}

}  // namespace km
