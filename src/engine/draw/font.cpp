/*
 * Draws glyphs when they are first asked for, packs them into one texture and remembers where each
 * lies. GetGlyph looks in the cache, else picks a typeface through TypefaceFor, draws and widens
 * the shape, makes room and places it. The faces share one GlyphStore. When no room is left the
 * store is emptied, so a reference to a Glyph holds only until the next reset, which the
 * generation counts.
 */
#include "engine/draw/font.h"

#include <array>
#include <cstring>
#include <unordered_map>

#include "base/text.h"
#include "engine/draw/typeface.h"
#include "engine/engine_local.h"

namespace km {
namespace {

constexpr int kFirstTextureSize = 1024, kLargestTextureSize = 2048;
constexpr int kLargestGlyph = 400;
/// Keeps the filtering of one glyph from reading its neighbour.
constexpr int kGap = 2;

/// The shared texture. Glyphs fill it in rows; when it is full it starts over.
struct GlyphStore {
  struct Listener {
    Lifeline owner;
    std::function<void(const Font&)> call;
  };

  // Marks all rows as changed, so that a texture whose width stays the same is still uploaded
  // afresh. References to earlier glyphs dangle from here on.
  void Reset(int size) {
    // The picture stays the same object, because this frame's draw list may name it already.
    Texture().image = Image(size, size);
    texture->size = Vec2(static_cast<float>(size));
    texture->changedFrom = 0;
    texture->changedTo = size;
    glyphs.clear();
    pen = glm::ivec2(kGap);
    rowHeight = 0;
    ++generation;
  }

  Picture& Texture() {
    if (!texture) texture = std::make_unique<Picture>(Image(kFirstTextureSize, kFirstTextureSize));
    return *texture;
  }

  // Moves the pen to a new row when the glyph does not fit beside the last one, then tells whether
  // the height suffices. At width 1024, with the pen at {1000, 2} and a row height of 30, a glyph
  // 40 wide would need 1042, so the pen goes to {2, 34}.
  bool MakeRoom(glm::ivec2 size) {
    if (pen.x + size.x + kGap > Texture().image.width) pen = {kGap, pen.y + std::exchange(rowHeight, 0) + kGap};
    return pen.y + size.y + kGap <= Texture().image.height;
  }

  // Call it only after MakeRoom returned true for this size.
  Font::Glyph Place(const GlyphShape& shape) {
    for (int y = 0; y < shape.size.y; ++y) {
      for (int x = 0; x < shape.size.x; ++x) {
        const std::uint8_t pixel[] = {255, 255, 255, shape.coverage[y * shape.size.x + x]};
        std::memcpy(texture->image.At(pen.x + x, pen.y + y), pixel, sizeof pixel);
      }
    }
    // Equal ends mean that nothing awaits upload. The pen never moves up between resets, so the
    // first glyph placed since then gives the lowest row.
    if (texture->changedFrom == texture->changedTo) texture->changedFrom = pen.y;
    texture->changedTo = std::max(texture->changedTo, pen.y + shape.size.y);
    rowHeight = std::max(rowHeight, shape.size.y);
    return {Vec2(std::exchange(pen.x, pen.x + shape.size.x + kGap), pen.y), shape.size, shape.offset};
  }

  std::unique_ptr<Picture> texture;
  std::unordered_map<std::uint64_t, Font::Glyph> glyphs;
  std::unordered_map<std::uint64_t, const Typeface*> typefaces;
  std::vector<Listener> listeners;
  glm::ivec2 pen{kGap};
  int rowHeight = 0, generation = 0;
  Font::HanStyle hanStyle = Font::HanStyle::Simplified;
};
EngineLocal<GlyphStore> store;

// The character fills the upper half; below it come the face from bit 24, the outline from bit 12
// and the pixel size, which GetGlyph keeps at 400 or less.
std::uint64_t Key(Font::Face face, char32_t character, int pixelSize = 0, int outline = 0) {
  return std::uint64_t{character} << 32 |
         static_cast<unsigned>(static_cast<int>(face) << 24 | outline << 12 | pixelSize);
}

/// The first of the face's typefaces that has the character, else the game's own.
const Typeface& TypefaceFor(Font::Face face, char32_t character) {
  const Typeface*& chosen = store->typefaces[Key(face, character)];
  if (chosen) return *chosen;

  const std::array regions{"KR", "JP", "SC", "TC"};
  const auto hanStyle = face == Font::Face::Japanese ? Font::HanStyle::Japanese : store->hanStyle;
  const std::string weight = face == Font::Face::Regular ? ":medium" : ":bold";
  const std::string patterns[] = {"Quicksand" + weight, "Noto Sans" + weight,
                                  std::string("Noto Sans CJK ") + regions[static_cast<int>(hanStyle)] + weight,
                                  "Noto Sans Symbols2"};
  // Stops at the first match, so later typefaces are not loaded for nothing. A character that none
  // of them has gets the first one, and that choice is remembered too.
  const auto* found =
      std::ranges::find_if(patterns, [&](const auto& pattern) { return Typeface::Find(pattern).Has(character); });
  return *(chosen = &Typeface::Find(found == std::end(patterns) ? patterns[0] : *found));
}

}  // namespace

Font& Font::Get(Face face) {
  static Font fonts[] = {Font(Face::Regular), Font(Face::Bold), Font(Face::Japanese)};
  return fonts[static_cast<int>(face)];
}

void Font::SetHanStyle(HanStyle style) {
  if (std::exchange(store->hanStyle, style) == style) return;
  // Typefaces and glyphs go together, as both may carry the old forms. Listeners are not called
  // here; the new generation is the sign.
  store->typefaces.clear();
  store->Reset(store->Texture().image.width);
}

bool Font::HasGlyph(char32_t character) const { return TypefaceFor(_face, character).Has(character); }

float Font::Advance(char32_t character, char32_t next) const {
  const Typeface& typeface = TypefaceFor(_face, character);
  // Kerning is looked up within one typeface, so a pair from two typefaces gets the plain advance.
  const bool kerns = next != 0 && &TypefaceFor(_face, next) == &typeface;
  return typeface.Advance(character) + (kerns ? typeface.Kerning(character, next) : 0);
}

const Font::Glyph& Font::GetGlyph(char32_t character, int pixelSize, int outline) const {
  pixelSize = std::clamp(pixelSize, 1, kLargestGlyph);
  const std::uint64_t key = Key(_face, character, pixelSize, outline);
  if (const auto known = store->glyphs.find(key); known != store->glyphs.end()) return known->second;

  const GlyphShape shape = TypefaceFor(_face, character).Draw(character, pixelSize).Widened(outline);
  // A loop, because a listener may ask for glyphs itself and fill the fresh texture before this
  // one is placed.
  while (!store->MakeRoom(shape.size)) {
    store->Reset(std::min(store->Texture().image.width * 2, kLargestTextureSize));
    // Goes through a copy, since a listener may register another and so move the vector's storage.
    for (const GlyphStore::Listener& listener : std::vector(store->listeners)) {
      if (listener.owner.IsAlive()) listener.call(*this);
    }
  }
  return store->glyphs[key] = store->Place(shape);
}

void Font::RequestCharacters(std::string_view text, int pixelSize) const {
  for (const char32_t character : DecodeUtf8(text)) GetGlyph(character, pixelSize);
}

const Picture& Font::GlyphTexture() { return store->Texture(); }

int Font::Generation() { return store->generation; }

void Font::OnTextureRebuilt(const Object& owner, std::function<void(const Font&)> listener) {
  std::erase_if(store->listeners, [](const GlyphStore::Listener& known) { return !known.owner.IsAlive(); });
  store->listeners.push_back({owner.Life(), std::move(listener)});
}

}  // namespace km
