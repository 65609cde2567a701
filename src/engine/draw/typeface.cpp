/*
 * Finds an installed font for a fontconfig pattern, and measures and draws its glyphs with
 * SDL_ttf. A typeface is made once for each pattern and stays in the FontLibrary until the program
 * ends, so references to it may be kept. Each opens its font twice: one copy keeps a fixed size
 * for advances and kerning in ems, the other is resized by Draw. Draw trims the rendered surface
 * with Cropped, and Widened thickens such a shape for outlines.
 */
#include "engine/draw/typeface.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <map>
#include <stdexcept>

#include "engine/draw/sdl_handles.h"

namespace km {
namespace {

/// Metrics are whole pixels, so they are read at a size where that does not matter.
constexpr int kMetricSize = 512;

using FontHandle = std::unique_ptr<TTF_Font, FreeWith<TTF_CloseFont>>;
using PatternHandle = std::unique_ptr<FcPattern, FreeWith<FcPatternDestroy>>;

struct FontLibrary {
  FontLibrary() { TTF_Init(); }
  ~FontLibrary() {
    // Members would outlive this body, so fonts and configuration are released by hand before
    // their libraries shut down.
    typefaces.clear();
    config.reset();
    FcFini();
    TTF_Quit();
  }

  std::unique_ptr<FcConfig, FreeWith<FcConfigDestroy>> config{FcInitLoadConfigAndFonts()};
  std::map<std::string, std::unique_ptr<Typeface>> typefaces;
};

FontLibrary& Library() {
  static FontLibrary library;
  return library;
}

/// Cuts the blank rim off a rendered glyph whose pen lies at `pen` in the surface.
GlyphShape Cropped(const SDL_Surface& surface, glm::ivec2 pen) {
  const auto alphaAt = [&surface](int x, int y) {
    // Alpha is the top byte of the ARGB pixels that SDL_ttf renders.
    return static_cast<const std::uint32_t*>(surface.pixels)[y * surface.pitch / 4 + x] >> 24;
  };
  // The bounds start inverted, so the first inked pixel sets both. `high` stays at -1 when the
  // glyph is blank, like a space.
  glm::ivec2 low(surface.w, surface.h), high(-1);
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (alphaAt(x, y) == 0) continue;
      low = glm::min(low, {x, y});
      high = glm::max(high, {x, y});
    }
  }
  if (high.x < 0) return {};
  // With the pen at {0, 40} and ink from {3, 10} to {12, 39}, the size is {10, 30} and the offset
  // {3, 30}.
  GlyphShape shape{high - low + 1, {low.x - pen.x, pen.y - low.y}};
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) shape.coverage.push_back(static_cast<std::uint8_t>(alphaAt(x, y)));
  }
  return shape;
}

}  // namespace

// Stamps the glyph at each offset within a disc and keeps the strongest value for each pixel, so
// overlapping stamps do not add up.
GlyphShape GlyphShape::Widened(int radius) const {
  if (radius <= 0 || coverage.empty()) return *this;
  GlyphShape wide{size + 2 * radius, offset + glm::ivec2(-radius, radius)};
  wide.coverage.resize(size_t{1} * wide.size.x * wide.size.y);
  for (int dy = 0; dy <= 2 * radius; ++dy) {
    for (int dx = 0; dx <= 2 * radius; ++dx) {
      // Fades out over the last pixel of the disc. At radius 1 the straight neighbours get 256 and
      // the diagonal ones 0.586 * 256, cut to 149. As 256 is undone by the shift, full coverage
      // stays 255.
      const int weight = static_cast<int>(256 * Clamp01(radius + 1 - glm::length(Vec2(dx - radius, dy - radius))));
      for (int y = 0; weight > 0 && y < size.y; ++y) {
        std::uint8_t* row = &wide.coverage[(y + dy) * wide.size.x + dx];
        for (int x = 0; x < size.x; ++x) row[x] = std::max<int>(row[x], coverage[y * size.x + x] * weight >> 8);
      }
    }
  }
  return wide;
}

struct Typeface::Fonts {
  // Stays at kMetricSize, because dividing by that is what turns pixels into ems.
  FontHandle metrics;
  /// Resized for each glyph. That empties its own cache, which the glyph texture makes needless.
  FontHandle drawing;
};

const Typeface& Typeface::Find(const std::string& pattern) {
  std::unique_ptr<Typeface>& typeface = Library().typefaces[pattern];
  // If the constructor throws, the entry stays null and the next call tries again.
  if (!typeface) typeface.reset(new Typeface(pattern));
  return *typeface;
}

Typeface::Typeface(const std::string& pattern) : _fonts(std::make_unique<Fonts>()) {
  const PatternHandle wanted(FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str())));
  FcConfigSubstitute(Library().config.get(), wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result{};
  const PatternHandle match(FcFontMatch(Library().config.get(), wanted.get(), &result));
  FcChar8* file = nullptr;
  int index = 0;
  if (match && FcPatternGetString(match.get(), FC_FILE, 0, &file) == FcResultMatch) {
    // One file may hold several fonts, and the index picks the one that matched.
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    _fonts->metrics.reset(TTF_OpenFontIndex(reinterpret_cast<const char*>(file), kMetricSize, index));
    _fonts->drawing.reset(TTF_OpenFontIndex(reinterpret_cast<const char*>(file), kMetricSize, index));
  }
  if (!_fonts->metrics || !_fonts->drawing) throw std::runtime_error("no font is installed for \"" + pattern + "\"");
  TTF_SetFontHinting(_fonts->metrics.get(), TTF_HINTING_NONE);
  TTF_SetFontHinting(_fonts->drawing.get(), TTF_HINTING_NONE);
}

// Defined below Fonts, because unique_ptr can only delete a complete type.
Typeface::~Typeface() = default;

bool Typeface::Has(char32_t character) const { return TTF_GlyphIsProvided32(_fonts->metrics.get(), character) != 0; }

float Typeface::Advance(char32_t character) const {
  const auto [entry, isNew] = _advances.try_emplace(character);
  if (isNew) {
    int advance = 0;
    TTF_GlyphMetrics32(_fonts->metrics.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
    entry->second = static_cast<float>(advance) / kMetricSize;
  }
  return entry->second;
}

float Typeface::Kerning(char32_t character, char32_t next) const {
  return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(_fonts->metrics.get(), character, next)) / kMetricSize;
}

GlyphShape Typeface::Draw(char32_t character, int pixelSize) const {
  TTF_Font* font = _fonts->drawing.get();
  // Comes first, since the metrics, the ascent and the rendering below all follow the size.
  TTF_SetFontSize(font, pixelSize);
  int left = 0, top = 0;
  TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
  const SurfaceHandle surface(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
  // Works out where SDL_ttf put the pen: at column 0, or further in for a glyph that reaches left
  // of it, so column 3 when `left` is -3. The baseline lies at the font's ascent, or at the
  // glyph's top if that is higher.
  return surface ? Cropped(*surface, {std::max(-left, 0), std::max(top, TTF_FontAscent(font))}) : GlyphShape();
}

}  // namespace km
