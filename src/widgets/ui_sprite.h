#pragma once

#include <memory>
#include <string>

#include "engine/draw/picture.h"
#include "widgets/ui_widget.h"

namespace km {

/// A sprite of an atlas. One with a border is sliced; one with a fill direction shows a share of itself.
class UISprite : public UIWidget {
 public:
  enum class Fill { None, Horizontal, Vertical, Radial };

  /// From the left, from the bottom, or clockwise from the top; `invertFill` starts at the other end.
  Fill fill = Fill::None;
  bool invertFill = false;
  bool flipX = false, flipY = false;
  /// Adds its light to what lies behind.
  bool additive = false;

  const Atlas* GetAtlas() const { return _atlas; }
  void SetAtlas(const Atlas* atlas);
  const std::string& SpriteName() const { return _spriteName; }
  /// Keeps the size. An empty name draws nothing; an unknown one is reported once the frame is laid out.
  void SetSprite(std::string_view name);
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

  void SetNaturalSize() override;
  void Draw(DrawList& list, const Affine& toView, Color tint) override;
  void Load(const Element& element) override;
  bool Animate(std::string_view property, float value) override;

 private:
  friend class UIToolkit;
  void Resolve();
  void DrawRadial(DrawList& list, const Affine& toView, Color tint) const;
  static void ReportMissing();

  const Atlas* _atlas = nullptr;
  const Sprite* _sprite = nullptr;
  std::string _spriteName;
  float _fillAmount = 1;
  /// Shrinks or enlarges the rim of a sliced sprite.
  float _borderScale = 1;
};

/// A whole picture.
class UITexture : public UIWidget {
 public:
  const Texture* GetTexture() const { return _texture; }
  void SetTexture(const Texture* texture) { _texture = texture; }
  /// Shows a picture made at run time, and owns it.
  void SetImage(Image image);

  void SetNaturalSize() override;
  void Draw(DrawList& list, const Affine& toView, Color tint) override;
  void Load(const Element& element) override;

 private:
  const Texture* _texture = nullptr;
  std::unique_ptr<Texture> _owned;
};

}  // namespace km
