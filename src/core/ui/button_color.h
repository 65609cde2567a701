#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/component.h"

namespace km {

class UIWidget;

/// Darkens or fades a button's widget while the button is pressed. Attributes: `press-target` (a path), `press-to`,
/// `press-mode` (`rgb` or `alpha`).
class BRMButtonColor : public Component {
 public:
  enum class ColorMode { ColorRGB, ColorAlpha };

  /// Takes the widget's present colour as the one to return to; call it after recolouring a button.
  void SetCurrentDefaultColor();
  void SetDefaultColor(Color color);
  void SetColorMode(ColorMode mode);
  void UpdateColor(Color color, bool instant);

  void Load(const Element& element) override;
  void Awake() override;
  void OnPress(bool pressed) override;
  void OnDisable() override;

  float duration = 0.15f;
  float to = 0.85f;
  Color defaultColor;
  Color pressColor;

 private:
  ColorMode color_mode = ColorMode::ColorRGB;
  Ref<UIWidget> widget;
  Tween _tween;
  bool _isPressed = false;
};

}  // namespace km
