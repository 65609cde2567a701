#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/draw/image.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace km {

/// A named part of an atlas, in interface units from the atlas's top left.
struct Sprite {
  Vec2 position{0}, size{0};
  /// Left, top, right and bottom: the rim that slicing keeps.
  Vec4 border{0};
};

/// A texture or an atlas. Its pixels are read when it is first drawn, at the density that the window needs.
class Picture : public Object {
 public:
  /// The last part of its resource path, such as "Age_3".
  std::string name;
  /// In interface units.
  Vec2 size{0};
  std::map<std::string, Sprite, std::less<>> sprites;

  /// The built picture whose files begin with `stem`.
  Picture(std::filesystem::path stem, std::string_view description);
  /// A picture made at run time, one unit to a pixel.
  explicit Picture(Image image);

  /// Whether a picture's files begin with `stem`.
  static bool IsBuilt(const std::filesystem::path& stem);

  const Sprite* Find(std::string_view sprite) const;

  /// Which of the built densities serves a window of that many pixels a unit; 0 for a picture made at run time.
  int DensityFor(float pixelsPerUnit) const;
  Image ReadPixels(int density) const;

  /// The pixels of a picture made at run time, and the rows of them that changed since they were last drawn.
  Image image;
  mutable int changedFrom = 0, changedTo = 0;

 private:
  std::filesystem::path _stem;
};

using Atlas = Picture;
using Texture = Picture;

}  // namespace km
