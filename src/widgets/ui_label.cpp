/*
 * Lays out and draws a label's text, and does the work only when something has changed. Setters
 * mark the layout stale, and Layout rebuilds it when it is next needed, or at once for a label
 * that grows with its text. Draw calls Layout, then PlaceGlyphs, which fetches glyphs at the final
 * pixel size, and then adds one rectangle per letter for shadow, outline and face. The letters of
 * the layout and the placed glyphs are parallel arrays, so that order must be kept.
 */
#include "widgets/ui_label.h"

#include <array>

#include "base/format.h"
#include "engine/draw/draw_list.h"
#include "engine/engine_local.h"
#include "engine/scene/component_type.h"

namespace km {
namespace {

const auto kType = ComponentType<UILabel>("UILabel", "label");

// Labels hold pointers into this array, so its entries must stay where they are.
struct NamedFonts {
  std::array<UIFont, 3> all{{{"normal", &Font::Get(Font::Face::Regular)},
                             {"bold", &Font::Get(Font::Face::Bold)},
                             {"japanese", &Font::Get(Font::Face::Japanese)}}};
};
EngineLocal<NamedFonts> namedFonts;

// Tests the axes but not the position: a scale of 1.01 is 0.01 off and fails.
bool IsUprightAtOwnSize(const Affine& map) {
  constexpr float kTolerance = 1e-3f;
  return glm::distance(map.x, Vec2(1, 0)) < kTolerance && glm::distance(map.y, Vec2(0, 1)) < kTolerance;
}

}  // namespace

UIFont* UIFont::Named(std::string_view fontName) {
  const auto found = std::ranges::find(namedFonts->all, fontName, &UIFont::name);
  return found == namedFonts->all.end() ? nullptr : &*found;
}

void UILabel::SetText(std::string_view text) {
  if (_text == text) return;
  _text = text;
  Invalidate();
}

void UILabel::SetNumber(int number) { SetText(Format("{0:N0}", number)); }

void UILabel::SetFont(UIFont* font) {
  if (font) _font = font;
  Invalidate();
}

void UILabel::SetFontSize(float size) {
  _style.fontSize = size;
  Invalidate();
}

void UILabel::SetAlignment(TextAlign align) {
  _style.align = align;
  Invalidate();
}

// Only marks the label, because Layout itself sets the size and must not be entered again from
// here.
void UILabel::OnResized() { _stale = true; }

void UILabel::Invalidate() {
  _stale = true;
  // Whoever set the text may ask for the size next.
  if (_growsWide || _growsHigh) Layout();
}

const TextLayout& UILabel::Layout() {
  // The font and generation checks catch changes that reach no setter of this label, such as a new
  // dynamicFont in the shared UIFont.
  if (!_stale && _style.font == _font->dynamicFont && _layoutGeneration == Font::Generation()) return _layout;
  _style.font = _font->dynamicFont;
  // A growing axis passes 0, which the layout takes as no limit.
  _style.box = {_growsWide ? 0 : Width(), _growsHigh ? 0 : Height()};
  _layout = TextLayout::Make(_text, _style);
  SetSize(_growsWide ? _layout.size.x : Width(), _growsHigh ? _layout.size.y : Height());
  _layoutGeneration = Font::Generation();
  // Differs from any size of one pixel or more, so PlaceGlyphs fetches again even if the new text
  // has as many letters as the old.
  _glyphPixels = 0;
  // Cleared last, so that a mark set by OnResized during the SetSize above does not remain.
  _stale = false;
  return _layout;
}

void UILabel::PlaceGlyphs(float pixelsPerUnit) {
  const int pixels = static_cast<int>(std::lround(_layout.fontSize * pixelsPerUnit));
  if (std::exchange(_glyphPixels, pixels) == pixels && _glyphs.size() == _layout.letters.size()) return;
  // A thin outline still gets one pixel: 0.3 units at 1 pixel per unit round to 0 and become 1.
  // Without an outline the rim is 0, and these glyphs still serve the shadow.
  const int rim = outline > 0 ? std::max(1, static_cast<int>(std::lround(outline * pixelsPerUnit))) : 0;
  _glyphs.clear();
  for (const TextLayout::Letter& letter : _layout.letters) {
    const Font::Glyph face = _style.font->GetGlyph(letter.character, pixels);
    _glyphs.push_back({face, _style.font->GetGlyph(letter.character, pixels, rim)});
  }
}

void UILabel::Draw(DrawList& list, const Affine& toView, Color tint) {
  const float pixelsPerUnit = list.PixelsPerUnit();
  Layout();
  PlaceGlyphs(pixelsPerUnit);

  const Vec2 spare = Size() - _layout.size;
  // The enum values 0, 1 and 2 act as factors: with 40 units to spare, the text starts 0, 20 or 40
  // units from the left. Vertically the same share is taken down from the top.
  const Vec2 topLeft(LocalRect().min.x + spare.x * static_cast<float>(_style.align) / 2,
                     LocalRect().max.y - spare.y * static_cast<float>(verticalAlign) / 2);
  const bool snaps = IsUprightAtOwnSize(toView);
  const auto drawAll = [&](Font::Glyph PlacedGlyph::*shape, Vec2 offset, Color color, bool useMarkup) {
    for (size_t i = 0; i < _glyphs.size(); ++i) {
      const TextLayout::Letter& letter = _layout.letters[i];
      const Font::Glyph& glyph = _glyphs[i].*shape;
      Affine fromPixels{toView.x / pixelsPerUnit, toView.y / pixelsPerUnit, toView(topLeft + letter.pen + offset)};
      // On whole pixels each texel is one pixel of the window, and the text is as sharp as it was drawn.
      if (snaps) fromPixels.origin = glm::round(fromPixels.origin * pixelsPerUnit) / pixelsPerUnit;
      // A markup colour replaces the tint's colour but takes its alpha, so that marked letters
      // fade with the label.
      const Color ink = useMarkup && letter.color ? letter.color->WithAlpha(color.a) : color;
      const Rect rect{glyph.offset - Vec2(0, glyph.size.y), glyph.offset + Vec2(glyph.size.x, 0)};
      list.AddRect({&Font::GlyphTexture(), ink}, fromPixels, rect, glyph.position, glyph.position + glyph.size);
    }
  };
  // Shadow and outline follow the tint's alpha but not its hue.
  const Color fade = Color().WithAlpha(tint.a);
  if (shadow != Vec2(0)) drawAll(&PlacedGlyph::outline, shadow, shadowColor * fade, false);
  if (outline > 0) drawAll(&PlacedGlyph::outline, Vec2(0), outlineColor * fade, false);
  drawAll(&PlacedGlyph::face, Vec2(0), tint, true);
}

void UILabel::Load(const Element& element) {
  UIWidget::Load(element);
  _text = element.Text("text");
  if (UIFont* font = UIFont::Named(element.Text("font", _font->name))) {
    _font = font;
  } else {
    element.Report("unknown font " + element.Text("font"));
  }
  _style.fontSize = element.Float("font-size", _style.fontSize);
  _style.lineHeight = element.Float("line-height", _style.lineHeight);
  _style.maxLines = element.Int("max-lines");
  // The choices must keep the order of the enum, as the index is cast directly; the same holds for
  // the next line.
  _style.align = static_cast<TextAlign>(element.Choice("align", {"left", "center", "right"}, 1));
  verticalAlign = static_cast<VerticalAlign>(element.Choice("valign", {"top", "center", "bottom"}, 1));
  outline = element.Float("outline");
  outlineColor = element.Colour("outline-color", outlineColor);
  shadow = element.Pair("shadow");
  shadowColor = element.Colour("shadow-color", shadowColor);
  // An axis grows if it has no size and is not stretched between two anchors. A width of 200 with
  // a height of 0 wraps at 200 and grows downwards.
  _growsWide = Width() == 0 && !(leftAnchor.isSet && rightAnchor.isSet);
  _growsHigh = Height() == 0 && !(bottomAnchor.isSet && topAnchor.isSet);
  // Comes last because a growing label is laid out right here, from the text, style and flags set
  // above.
  Invalidate();
}

}  // namespace km
