#pragma once

#include <vector>

#include "engine/draw/image.h"
#include "engine/math.h"

namespace km {

/// Where an image lets nothing shine through, in blocks of a few pixels.
class OpacityMap {
 public:
  /// Of an image that is opaque nowhere.
  OpacityMap() = default;
  explicit OpacityMap(const Image& image);

  /// `part` runs from 0 to 1 across the image. The pixels around it count too, because filtering reads them. Only small
  /// parts, such as the middle of a sliced sprite, are looked at: a large one never counts as opaque.
  bool IsOpaque(const Rect& part) const;

 private:
  glm::ivec2 _pixels{0};
  int _columns = 0;
  /// The bits of alpha that all pixels of a block have in common.
  std::vector<std::uint8_t> _blocks;
};

}  // namespace km
