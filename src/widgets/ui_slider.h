#pragma once

#include <functional>

#include "widgets/ui_widget.h"

namespace km {

/// Shows a value from 0 to 1 by the fill or the length of a foreground widget. With a collider on its node the player
/// can set it.
class UISlider : public Component {
 public:
  std::function<void()> onChange;

  float Value() const { return _value; }
  void SetValue(float value);
  UIWidget* Foreground() const { return _foreground; }
  bool IsVertical() const { return _vertical; }

  void Load(const Element& element) override;
  void Awake() override;
  void OnPress(bool pressed) override;
  void OnDrag(Vec2 delta) override;

 protected:
  /// Shows the stretch of the track between two shares of it.
  void ShowRange(float from, float to);
  virtual void Refresh();

 private:
  void FollowPointer();

  Ref<UIWidget> _foreground;
  /// The foreground at full length, in its parent's units.
  Rect _track;
  float _value = 1;
  bool _vertical = false;
};

using UIProgressBar = UISlider;

/// A slider whose foreground is a handle of some length. A vertical one has 0 at the top.
class UIScrollBar : public UISlider {
 public:
  float BarSize() const { return _barSize; }
  void SetBarSize(float share);

 private:
  void Refresh() override;

  float _barSize = 1;
};

}  // namespace km
