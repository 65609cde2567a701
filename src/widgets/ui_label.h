#pragma once

#include <string>

#include "engine/draw/font.h"
#include "widgets/text_layout.h"
#include "widgets/ui_widget.h"

namespace km {

/// A font as labels name it. Swapping its dynamic font changes every label that uses it.
struct UIFont {
  std::string name;
  const Font* dynamicFont = nullptr;

  /// "normal", "bold" or "japanese"; null for any other name.
  static UIFont* Named(std::string_view fontName);
};

/// Text. With a size it wraps and shrinks to fit that box; with a height of 0 it wraps and grows; without a size it is
/// as large as its text.
class UILabel : public UIWidget {
 public:
  enum class VerticalAlign { Top, Center, Bottom };

  VerticalAlign verticalAlign = VerticalAlign::Center;
  float outline = 0;
  Color outlineColor{0, 0, 0, 1};
  /// The shadow's offset; zero for none.
  Vec2 shadow{0};
  Color shadowColor{0, 0, 0, 0.25f};

  const std::string& Text() const { return _text; }
  void SetText(std::string_view text);
  /// Shows a number as the current culture groups it.
  void SetNumber(int number);
  UIFont* GetFont() const { return _font; }
  void SetFont(UIFont* font);
  float FontSize() const { return _style.fontSize; }
  void SetFontSize(float size);
  TextAlign Alignment() const { return _style.align; }
  void SetAlignment(TextAlign align);

  /// The text as it is set now.
  const TextLayout& Layout();
  /// Drops the layout and the placed glyphs.
  void Invalidate();

  void SetNaturalSize() override { SetSize(Layout().size); }
  void Draw(DrawList& list, const Affine& toView, Color tint) override;
  void Load(const Element& element) override;

 private:
  void OnResized() override;
  void PlaceGlyphs(float pixelsPerUnit);

  struct PlacedGlyph {
    Font::Glyph face, outline;
  };

  std::string _text;
  UIFont* _font = UIFont::Named("bold");
  TextLayout::Style _style;
  TextLayout _layout;
  std::vector<PlacedGlyph> _glyphs;
  bool _growsWide = true, _growsHigh = true, _stale = true;
  int _layoutGeneration = -1, _glyphPixels = 0;
};

}  // namespace km
