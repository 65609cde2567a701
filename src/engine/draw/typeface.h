#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math.h"

namespace km {

/// The shape of one glyph: a byte of coverage for each pixel, rows from the top.
struct GlyphShape {
  glm::ivec2 size{0};
  /// From the pen to the top left corner, y up.
  glm::ivec2 offset{0};
  std::vector<std::uint8_t> coverage;

  /// The shape grown by `radius` pixels in every direction.
  GlyphShape Widened(int radius) const;
};

/// One font file of the system.
class Typeface {
 public:
  /// The best match for a fontconfig pattern such as "Quicksand:bold"; opened once in a process. Throws when the system
  /// has no font at all.
  static const Typeface& Find(const std::string& pattern);
  ~Typeface();

  bool Has(char32_t character) const;
  /// In ems, whatever size the glyphs are drawn at.
  float Advance(char32_t character) const;
  float Kerning(char32_t character, char32_t next) const;
  GlyphShape Draw(char32_t character, int pixelSize) const;

 private:
  struct Fonts;
  explicit Typeface(const std::string& pattern);

  std::unique_ptr<Fonts> _fonts;
  mutable std::unordered_map<char32_t, float> _advances;
};

}  // namespace km
