/*
 * Answers whether part of an image hides what lies under it, from one byte for each block of 4 by
 * 4 pixels. The constructor fills these and IsOpaque only reads them.
 */
#include "engine/draw/opacity_map.h"

namespace km {
namespace {

constexpr int kBlockSide = 4, kMostBlocks = 1024;
constexpr std::uint8_t kOpaque = 255;

}  // namespace

OpacityMap::OpacityMap(const Image& image)
    : _pixels(image.width, image.height),
      _columns(image.width / kBlockSide + 1),
      _blocks(size_t{1} * _columns * (image.height / kBlockSide + 1), kOpaque) {
  const std::uint8_t* pixel = image.pixels.data();
  for (int y = 0; y < image.height; ++y) {
    std::uint8_t* row = &_blocks[size_t{1} * _columns * (y / kBlockSide)];
    // A block starts at 255, and a single lower alpha clears a bit for good: 255 & 254 is 254.
    for (int x = 0; x < image.width; ++x, pixel += 4) row[x / kBlockSide] &= pixel[3];
  }
}

bool OpacityMap::IsOpaque(const Rect& part) const {
  if (_pixels.x == 0 || _pixels.y == 0) return false;
  const auto blockAt = [this](Vec2 pixel) {
    return glm::clamp(glm::ivec2(pixel), glm::ivec2(0), _pixels - 1) / kBlockSide;
  };
  // In an image 100 pixels square, 0.1 to 0.2 widens to pixels 9 to 21, which lie in blocks 2 to
  // 5.
  const glm::ivec2 low = blockAt(part.min * Vec2(_pixels) - 1.f), high = blockAt(part.max * Vec2(_pixels) + 1.f);
  if ((high.x - low.x + 1) * (high.y - low.y + 1) > kMostBlocks) return false;
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) {
      if (_blocks[size_t{1} * _columns * y + x] != kOpaque) return false;
    }
  }
  return true;
}

}  // namespace km
