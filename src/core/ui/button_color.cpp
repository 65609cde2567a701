/*
 * Tints a button's widget while it is pressed and brings the resting colour back on release. Both
 * colours are derived together in SetDefaultColor, and UpdateColor applies them either at once or
 * through a single tween.
 */
#include "core/ui/button_color.h"

#include "engine/scene/component_type.h"
#include "engine/scene/element.h"
#include "widgets/ui_widget.h"

namespace km {
namespace {

const auto kType = ComponentType<BRMButtonColor>("BRMButtonColor");

}  // namespace

void BRMButtonColor::Load(const Element& element) {
  if (element.Has("press-target")) widget = Child<UIWidget>(element.Text("press-target"));
  to = element.Float("press-to", to);
  // The position in this list is cast to the enumeration, so both must keep the same order.
  color_mode = static_cast<ColorMode>(element.Choice("press-mode", {"rgb", "alpha"}));
}

void BRMButtonColor::Awake() { SetCurrentDefaultColor(); }

void BRMButtonColor::SetCurrentDefaultColor() {
  if (!widget) widget = GetNode().GetInChildren<UIWidget>();
  if (widget) SetDefaultColor(widget->GetColor());
}

void BRMButtonColor::SetDefaultColor(Color color) {
  defaultColor = color;
  // With `to` at 0.85, a white widget goes to 0.85 in red, green and blue and keeps its alpha; in
  // alpha mode only the alpha drops to 0.85.
  pressColor = color * (color_mode == ColorMode::ColorRGB ? Color{to, to, to, 1} : Color{1, 1, 1, to});
  UpdateColor(defaultColor, true);
}

void BRMButtonColor::SetColorMode(ColorMode mode) {
  color_mode = mode;
  SetDefaultColor(defaultColor);
}

void BRMButtonColor::UpdateColor(Color color, bool instant) {
  if (!widget) return;
  _tween.Kill();
  if (instant) {
    widget->SetColor(color);
  } else {
    _tween = widget->TintTo(color, duration).Unscaled();
  }
}

void BRMButtonColor::OnPress(bool pressed) {
  // At rest the widget shows the colour to return to, even when it was recoloured without a word.
  if (pressed && !_isPressed && !_tween.IsPlaying()) SetCurrentDefaultColor();
  _isPressed = pressed;
  UpdateColor(pressed ? pressColor : defaultColor, false);
}

void BRMButtonColor::OnDisable() {
  // A button disabled in mid-press returns to rest without a tween; one that was not pressed keeps
  // its colour.
  if (std::exchange(_isPressed, false)) UpdateColor(defaultColor, true);
}

}  // namespace km
