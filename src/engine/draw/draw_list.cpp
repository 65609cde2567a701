#include "engine/draw/draw_list.h"

namespace km {
namespace {

constexpr int kGridSize = 64;
constexpr size_t kBatchRoom = 2048;

/// Four corners, and one more for each side of the clip.
struct Polygon {
  std::array<DrawList::Corner, 8> corners;
  size_t count = 0;

  /// The part for which `side` x (coordinate - `limit`) is not negative.
  Polygon Cut(int axis, float limit, float side) const {
    Polygon kept;
    for (size_t i = 0; i < count; ++i) {
      const DrawList::Corner &from = corners[i], &to = corners[(i + 1) % count];
      const float here = side * (from.position[axis] - limit), there = side * (to.position[axis] - limit);
      if (here >= 0) kept.Add(from);
      if (here * there < 0) {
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
  const auto byte = [alpha](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * alpha * 255 + 0.5f); };
  // Light is colour that hides nothing.
  return {byte(paint.color.r), byte(paint.color.g), byte(paint.color.b), byte(paint.additive ? 0 : 1)};
}

}  // namespace

void DrawList::Begin(Vec2 viewSize, float pixelsPerUnit) {
  _used = 0;
  _viewSize = viewSize;
  _pixelsPerUnit = pixelsPerUnit;
  _clip = {Vec2(0), viewSize};
}

void DrawList::AddRect(const Paint& paint, const Affine& toView, const Rect& rect, Vec2 topLeft, Vec2 bottomRight) {
  const Corner corners[] = {{toView(Vec2(rect.min.x, rect.max.y)), topLeft},
                            {toView(rect.max), {bottomRight.x, topLeft.y}},
                            {toView(Vec2(rect.max.x, rect.min.y)), bottomRight},
                            {toView(rect.min), {topLeft.x, bottomRight.y}}};
  AddPolygon(paint, corners);
}

void DrawList::AddPolygon(const Paint& paint, std::span<const Corner> corners) {
  Rect bounds{corners[0].position, corners[0].position};
  for (const Corner& corner : corners) bounds = bounds.Union({corner.position, corner.position});
  const Rect visible = bounds.Intersection(_clip);
  if (!(visible.Size().x > 0 && visible.Size().y > 0)) return;

  Polygon clipped;
  if (visible != bounds) {
    for (const Corner& corner : corners) clipped.Add(corner);
    for (const int axis : {0, 1}) clipped = clipped.Cut(axis, _clip.min[axis], 1).Cut(axis, _clip.max[axis], -1);
    corners = {clipped.corners.data(), clipped.count};
  }

  Batch& batch = BatchFor(paint.picture, visible);
  const int first = static_cast<int>(batch.vertices.size());
  const auto color = Premultiplied(paint);
  for (const auto& [position, source] : corners) {
    batch.vertices.push_back(
        {Vec2(position.x, _viewSize.y - position.y) * _pixelsPerUnit, color, source / paint.picture->size});
  }
  for (int i = 2; i < std::ssize(corners); ++i) {
    for (const int corner : {0, i - 1, i}) batch.indices.push_back(first + corner);
  }
}

DrawList::Batch& DrawList::BatchFor(const Picture* picture, const Rect& bounds) {
  const auto cell = [this](Vec2 point) {
    return glm::clamp(glm::ivec2(point / _viewSize * float{kGridSize}), 0, kGridSize - 1);
  };
  const glm::ivec2 low = cell(bounds.min), high = cell(bounds.max);
  const std::uint64_t columns = (~std::uint64_t{0} >> (kGridSize - 1 - high.x)) & (~std::uint64_t{0} << low.x);
  const auto rows = [&](Batch& batch) { return std::span(batch.covered).subspan(low.y, high.y - low.y + 1); };

  Batch* chosen = nullptr;
  for (size_t i = _used; i-- > 0 && !chosen;) {
    if (_batches[i].picture == picture) {
      chosen = &_batches[i];
    } else if (std::ranges::any_of(rows(_batches[i]), [columns](std::uint64_t row) { return (row & columns) != 0; })) {
      break;
    }
  }
  if (!chosen) {
    if (_used == _batches.size()) _batches.emplace_back();
    chosen = &_batches[_used++];
    chosen->picture = picture;
    chosen->vertices.clear();
    chosen->vertices.reserve(kBatchRoom);
    chosen->indices.clear();
    chosen->indices.reserve(kBatchRoom * 3 / 2);
    chosen->covered = {};
  }
  for (std::uint64_t& row : rows(*chosen)) row |= columns;
  return *chosen;
}

}  // namespace km
