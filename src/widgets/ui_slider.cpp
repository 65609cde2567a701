/*
 * A share from 0 to 1 becomes the length or fill of a foreground widget, and the pointer's place
 * on the track becomes such a share. Changes pass through SetValue, which calls the virtual
 * Refresh and then onChange; both versions of Refresh end in ShowRange. The first ShowRange
 * measures the track that later ranges and the pointer rely on.
 */
#include "widgets/ui_slider.h"

#include "engine/input.h"
#include "engine/scene/camera.h"
#include "engine/scene/component_type.h"
#include "widgets/ui_sprite.h"

namespace km {
namespace {

const auto kSliderType = ComponentType<UISlider>("UISlider");
const auto kProgressBarType = ComponentType<UIProgressBar>("UIProgressBar");
const auto kScrollBarType = ComponentType<UIScrollBar>("UIScrollBar");

}  // namespace

void UISlider::SetValue(float value) {
  // A track without extent can give 0 / 0 in FollowPointer, and NaN would never compare equal
  // below.
  value = std::isnan(value) ? 0 : Clamp01(value);
  // An unchanged value calls no handler, so a handler may set the same value again without
  // looping.
  if (std::exchange(_value, value) == value) return;
  Refresh();
  if (onChange) onChange();
}

void UISlider::Load(const Element& element) {
  const Node* node = GetNode().Find(element.Text("foreground"));
  _foreground = node ? node->Get<UIWidget>() : nullptr;
  if (!_foreground) element.Report("the foreground is no widget");
  // Written directly, so loading calls no onChange; Awake shows the value.
  _value = Clamp01(element.Float("value", 1));
  _vertical = element.Bool("vertical");
}

void UISlider::Awake() { Refresh(); }

void UISlider::OnPress(bool pressed) {
  if (pressed) FollowPointer();
}

void UISlider::OnDrag(Vec2) { FollowPointer(); }

void UISlider::FollowPointer() {
  if (!_foreground) return;
  const Node& parent = *_foreground->GetNode().Parent();
  const Rect track = (Camera::ScreenProjection(parent.Layer()) * Affine::Of(parent.WorldMatrix()))(_track);
  const Vec2 share = (Vec2(Input::PointerPosition()) - track.min) / track.Size();
  SetValue(_vertical ? share.y : share.x);
}

void UISlider::Refresh() { ShowRange(0, _value); }

void UISlider::ShowRange(float from, float to) {
  if (!_foreground) return;
  Node& node = _foreground->GetNode();
  // An empty track means not yet measured; this must happen before the foreground is first
  // shortened.
  if (_track == Rect()) {
    _foreground->ResetAnchors();
    _track = Affine{.origin = node.LocalPosition()}(_foreground->LocalRect());
  }
  // A sprite with a fill keeps its size, and only the upper end counts.
  if (auto* sprite = _foreground->Get<UISprite>(); sprite && sprite->fill != UISprite::Fill::None)
    return sprite->SetFillAmount(to);

  const int axis = _vertical;
  Rect shown = _track;
  shown.min[axis] = Lerp(_track.min[axis], _track.max[axis], from);
  shown.max[axis] = Lerp(_track.min[axis], _track.max[axis], to);
  _foreground->SetSize(shown.Size());
  // The node sits at the pivot: a stretch from 0 to 100 with a pivot of 0.5 puts it at 50.
  node.SetLocalPosition({shown.min + shown.Size() * _foreground->Pivot(), 0});
}

void UIScrollBar::SetBarSize(float share) {
  _barSize = Clamp01(share);
  Refresh();
}

void UIScrollBar::Refresh() {
  // The handle travels over what its own length leaves free: a size of 0.25 at value 0.5 covers
  // 0.375 to 0.625.
  const float start = (IsVertical() ? 1 - Value() : Value()) * (1 - _barSize);
  ShowRange(start, start + _barSize);
}

}  // namespace km
