#pragma once

#include <functional>
#include <string_view>

#include "engine/draw/picture.h"

namespace km {

/// A dynamic font: the game's typeface with its fall-backs for other scripts. Glyphs are drawn on demand into one
/// texture that all fonts share.
class Font {
 public:
  enum class Face { Regular, Bold, Japanese };
  /// Whose forms the Han characters take, in every face but the Japanese one.
  enum class HanStyle { Korean, Japanese, Simplified, Traditional };

  /// A glyph in the texture. All in pixels; `offset` leads from the pen to its top left corner, y up.
  struct Glyph {
    Vec2 position{0}, size{0}, offset{0};
  };

  static Font& Get(Face face);
  static void SetHanStyle(HanStyle style);

  bool HasGlyph(char32_t character) const;
  /// How far the pen moves from `character` to `next`, in ems.
  float Advance(char32_t character, char32_t next) const;
  /// `outline` widens the shape by that many pixels.
  const Glyph& GetGlyph(char32_t character, int pixelSize, int outline = 0) const;
  /// Places the characters of a UTF-8 text in the texture ahead of their use.
  void RequestCharacters(std::string_view text, int pixelSize) const;

  static const Picture& GlyphTexture();
  /// Changes whenever glyphs or advances that were handed out no longer hold.
  static int Generation();
  /// Tells `listener`, for as long as `owner` lives, when the full texture was rebuilt (and perhaps grew).
  static void OnTextureRebuilt(const Object& owner, std::function<void(const Font&)> listener);

 private:
  explicit Font(Face face) : _face(face) {}
  Face _face;
};

}  // namespace km
